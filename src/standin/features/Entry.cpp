/*
 * Creates a role, brings it up to the present and tells the client what it owns. NewRole sets up
 * the state and hands out the starting kit; CatchUp then moves role.Now forward, and has to run
 * before the handlers, which take the time from there. Info sends the full state on entering, and
 * Heartbeat afterwards sends changes alone. Two pending lists link them to the rest: Unsent holds
 * purchases not yet granted, Untold holds changes already made but not yet reported.
 */
#include "standin/features/Entry.h"

#include "data/config/ItemTables.h"
#include "data/config/QuestTables.h"
#include "data/config/ShopTables.h"
#include "standin/features/Arena.h"
#include "standin/features/Girls.h"
#include "standin/features/Hero.h"
#include "standin/features/Idle.h"
#include "standin/features/Mail.h"
#include "standin/features/Quests.h"
#include "standin/features/Shop.h"
#include "standin/features/Town.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::entry {
namespace {

constexpr int FirstGirlRoom = 20;

void GiveStartingKit(Role& role) {
    for (const InitialResourceCfg* row : InitialResourceCfg::AllData()) {
        // A girl is no bag item: she needs a uid, talents and skills of her own, which Recruit
        // draws. Such a row gives one girl, and its Value is not read.
        if (KindOf(row->Id) == ItemType::MonsterGirl) {
            girls::Recruit(role, row->Id);
        } else {
            Grant(role, {{row->Id, row->Value}});
        }
    }
    // Wear takes off whatever else is worn in the same slot, so if the kit holds two pieces for
    // one slot, the later one in the bag stays on.
    for (Item& item : role.Bag) {
        if (KindOf(item.Id) == ItemType::Equip) hero::Wear(role, item);
    }
    for (const MailCfg* row : MailCfg::AllData()) {
        mail::Send(role, row->Title, row->Content, ParseAmounts(row->Item), row->Day);
    }
}

void StartDay(Role& role) {
    // A fresh value puts the day's counters, such as the tries for arena, boss and tower, back to
    // their defaults.
    role.Today = {};
    quests::StartDay(role);
    shop::StartDay(role);
}

// The exchange empties the list as it is read, so a purchase is granted once, whether Info or
// Heartbeat comes first.
Items DeliverPurchases(Role& role) { return Grant(role, std::exchange(role.Unsent, {})); }

Json DescribeSlots(const Role& role) {
    Json slots = Json::Array();
    for (const auto& [slot, level] : role.SlotLevels) slots.Add(Json::Object({{"slot_id", slot}, {"slot_lv", level}}));
    return slots;
}

}  // namespace

Role NewRole(const std::string& name, int avatar, Time now) {
    Role role;
    role.Name = name;
    role.Avatar = avatar;
    role.Created = role.Now = now;
    // Must come before the starting kit, because Recruit already draws from these dice.
    role.Dice = RandomGenerator(now);
    role.GirlRoom = FirstGirlRoom;
    role.Current = FurthestStage(role);
    // An empty quest table leaves MainQuest at its default; calling front() on it would be
    // undefined.
    if (!TaskCfg::AllData().empty()) role.MainQuest = TaskCfg::AllData().front()->Id;
    GiveStartingKit(role);
    // Needed here because CatchUp starts a day when the day number rises, and a new role's clock
    // already stands at today.
    StartDay(role);
    return role;
}

void CatchUp(Role& role, Time now) {
    // The last day has to be read before role.Now is overwritten, or no new day would ever be
    // noticed.
    const int lastDay = DayNumber(role.Now), today = DayNumber(now);
    role.Now = now;
    // Missed days are not made up one by one: from day 10 to day 14 the day starts once and one
    // daily wage is mailed. The weekly wage joins it if the week number rose. A clock that went
    // back starts nothing.
    if (today > lastDay) {
        StartDay(role);
        arena::PayWages(role, WeekNumber(today) > WeekNumber(lastDay));
    }
    mail::DropExpired(role);
    town::CatchUp(role);
}

Json Info(Role& role, const Form& form) {
    Require(form.Int("role_id") == role.Id, "角色不存在");
    DeliverPurchases(role);
    // The reply below lists the whole bag, so changes still waiting here are already included;
    // left in place, the next heartbeat would report them a second time.
    role.Untold.clear();
    const Stage furthest = FurthestStage(role);
    Json reply = Json::Object({{"role_id", std::to_string(role.Id)},
                               {"role_name", role.Name},
                               {"avatar_id", role.Avatar},
                               {"dan_lv", role.Arena.Division},
                               {"dan_exp", role.Arena.Points},
                               {"dan_maxlv", role.Arena.Division},
                               {"girl_dv_reward", ListOf(role.Arena.Rewarded)},
                               {"team_atk", ListOf(role.Arena.Team)},
                               {"pay", ListOf(role.PaidProducts)},
                               {"chapter", role.Current.Chapter},
                               {"level", role.Current.Level},
                               {"chapter_max", furthest.Chapter},
                               {"level_max", furthest.Level},
                               {"boss_count", role.Today.BossTries},
                               {"boss_time", Midnight(role.Now)},
                               {"quest_id", role.MainQuest},
                               {"quest_progress", quests::MainProgress(role)},
                               {"slots", DescribeSlots(role)},
                               {"skill_list", Describe(role.Skills)},
                               {"girl_maxcount", role.GirlRoom},
                               {"monster_girls", Describe(role.Girls)},
                               {"item_list", Describe(role.Bag)}});
    // Idle time counts from the first entry: until then nothing was played, and the welcome guide is for a role
    // without experience.
    if (!role.IdleSince) role.IdleSince = role.Now;
    // The client adds the offline income to the bag above, so that bag must not hold it yet.
    return reply.Set("hangup_item_list", Describe(idle::Collect(role)));
}

Json Heartbeat(Role& role, const Form&) {
    // Taken and emptied in one step, so that a change is reported by one heartbeat and not
    // repeated by the next.
    Items changes = std::exchange(role.Untold, {});
    Append(changes, DeliverPurchases(role));
    Append(changes, idle::Collect(role));
    return ItemsReply(changes).Set("has_mail", int{mail::HasUnread(role)});
}

}  // namespace standin::entry
