/*
 * Picks made-up opponents near the player's division, settles the fights that the client reports
 * and pays for the division reached. Report charges the try, moves the points, counts the deed and
 * grants the prize, in that order, and its last step replies with the standing after the fight.
 * Everything works on role.Arena: Score writes the division and points, while wages, rewards and
 * the draw of opponents read them. Nothing here lowers the division, which is why a division's
 * one-time reward can be settled by remembering its id.
 */
#include "standin/features/Arena.h"

#include <algorithm>
#include <cstdlib>

#include "data/config/ChallengeTables.h"
#include "standin/features/Girls.h"
#include "standin/features/Mail.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Luck.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::arena {
namespace {

using Division = MonsterGirlDivisionCfg;

constexpr size_t OpponentCount = 3;

/// An opponent's girls, and the equipment that their uids refer to.
struct Squad {
    // An id of zero or less marks an empty place and adds nothing, so the uids stay consecutive.
    // The first girl becomes "rival0" and her second piece of equipment "rival0p1"; those made-up
    // uids tie the girl to the item list sent beside her.
    void Add(int id, int level, const std::vector<int>& talents, const std::vector<std::string>& skills,
             const std::vector<int>& equipment) {
        if (id <= 0) return;
        Girl girl{.Uid = "rival" + std::to_string(Girls.size()), .Id = id, .Level = level, .Talents = talents};
        for (const auto& [skill, skillLevel] : ParseAmounts(skills)) {
            girl.Skills.push_back({skill, static_cast<int>(skillLevel)});
        }
        // The smaller of the two sizes bounds the loop: surplus ids in the row are ignored, and
        // places without an id stay empty.
        for (size_t place = 0; place < std::min(equipment.size(), girl.Equipment.size()); ++place) {
            girl.Equipment[place] = girl.Uid + "p" + std::to_string(place);
            Equipment.push_back({.Uid = girl.Equipment[place], .Id = equipment[place], .Count = 1, .Worn = true});
        }
        Girls.push_back(girl);
    }

    std::vector<Girl> Girls;
    Items Equipment;
};

Json DescribeOpponent(const FakePlayerCfg* row) {
    Squad squad;
    squad.Add(row->MonsterGirl1Id, row->MonsterGirl1Level, row->MonsterGirl1Talent, row->MonsterGirl1Skill,
              row->MonsterGirl1Equip);
    squad.Add(row->MonsterGirl2Id, row->MonsterGirl2Level, row->MonsterGirl2Talent, row->MonsterGirl2Skill,
              row->MonsterGirl2Equip);
    squad.Add(row->MonsterGirl3Id, row->MonsterGirl3Level, row->MonsterGirl3Talent, row->MonsterGirl3Skill,
              row->MonsterGirl3Equip);
    return Json::Object({{"role_id", std::to_string(row->Id)},
                         {"name", row->Name},
                         {"avatar", row->Avatar},
                         {"lv", row->Level},
                         {"dan", row->Division},
                         {"monster_girls", Describe(squad.Girls)},
                         {"item_list", Describe(squad.Equipment)}});
}

/// Three out of the five who are nearest to the player's division, the weakest first.
FakePlayerCfg::Rows DrawOpponents(Role& role) {
    // This is a copy of the row list, so sorting and cutting it leaves the table in its own order.
    auto rivals = FakePlayerCfg::AllData();
    // For a player in division 4, rivals in divisions 3 and 5 are equally near; the stable sort
    // keeps such ties in table order.
    std::ranges::stable_sort(rivals, {}, [&](auto* rival) { return std::abs(rival->Division - role.Arena.Division); });
    // Without the minimum, a table with fewer than five rows would be padded with null pointers.
    rivals.resize(std::min(rivals.size(), OpponentCount + 2));
    rivals = Sample(role.Dice, rivals, OpponentCount);
    std::ranges::stable_sort(rivals, {}, &FakePlayerCfg::Level);
    return rivals;
}

/// Losses cost points but never the division.
void Score(ArenaState& arena, int points) {
    // With 10 points, a loss of 25 leaves 0.
    arena.Points = std::max(0, arena.Points + points);
    // If division 1 needs 100 points, 90 plus a win of 30 gives 120, which becomes division 2 with
    // 20 points. A large win can climb several divisions. The loop stops at the last division,
    // which has no successor.
    while (arena.Points >= Row<Division>(arena.Division).Score && Division::HasData(arena.Division + 1)) {
        arena.Points -= Row<Division>(arena.Division++).Score;
    }
    // This matters in the last division, where the points stop at its Score; in the others the
    // loop has already brought them below it.
    arena.Points = std::min(arena.Points, Row<Division>(arena.Division).Score);
}

}  // namespace

void PayWages(Role& role, bool newWeek) {
    const auto& division = Row<Division>(role.Arena.Division);
    const auto pay = [&](const char* title, const std::vector<std::string>& wages) {
        // A division without wages sends no mail at all, instead of one with nothing attached.
        if (!wages.empty()) mail::Send(role, title, "这是你当前段位的奖励，请查收。", ParseAmounts(wages));
    };
    pay("竞技场每日奖励", division.DailyReward);
    if (newWeek) pay("竞技场每周奖励", division.WeekReward);
}

Json Info(Role& role, const Form&) {
    return Json::Object({{"girl_count", role.Today.ArenaTries},
                         {"girl_time", Midnight(role.Now)},
                         {"challenges", Map(DrawOpponents(role), DescribeOpponent)}});
}

Json SaveTeam(Role& role, const Form& form) {
    girls::LineUp(role, role.Arena.Team, form.List("team_atk"));
    return EmptyReply();
}

Json Report(Role& role, const Form& form) {
    Require(FakePlayerCfg::HasData(form.Int("opponent_role_id")), "对手不存在");
    const bool won = form.Int("win", 0, 1) == 1;
    // The result screen would show a cost in this reply as a negative reward.
    Append(role.Untold, PayForAttempt(role, ArenaAttempts, role.Today.ArenaTries));
    // Taken before Score can promote the player, so both the points and the prize come from the
    // division in which the fight took place.
    const auto& division = Row<Division>(role.Arena.Division);
    Score(role.Arena,
          won ? role.Dice.Range(division.A1, division.A2 + 1) : -role.Dice.Range(division.B1, division.B2 + 1));
    RecordDeed(role, E_QuestType::GirlBattle);
    const Items prize = Grant(role, RollGroup(role.Dice, won ? division.WinReward : division.FailReward));
    return ItemsReply(prize).Set("lv", role.Arena.Division).Set("exp", role.Arena.Points);
}

Json ClaimRewards(Role& role, const Form&) {
    Amounts rewards;
    for (const Division* division : Division::AllData()) {
        // The order of the two tests matters: a division not yet reached must not enter the set,
        // or its reward would be lost later. In division 3 with 1 and 2 already rewarded, this
        // pays for 3 alone, and a repeated request pays nothing.
        if (division->Id <= role.Arena.Division && role.Arena.Rewarded.insert(division->Id).second) {
            Append(rewards, ParseAmounts(division->Reward));
        }
    }
    return ItemsReply(Grant(role, rewards)).Set("girl_dv_reward", ListOf(role.Arena.Rewarded));
}

}  // namespace standin::arena
