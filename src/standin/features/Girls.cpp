/*
 * Keeps a role's girls, from the draw that creates them to the dismantling that removes them.
 * Recruit is the one place here that adds a girl; Capture calls it, and so do other features. A
 * worn piece is recorded twice, as a uid in the girl's Equipment and as the Worn flag on the bag
 * item, and the code that dresses or undresses her has to change both. Teams and the town also
 * refer to girls by uid, so Remove clears those references before she goes.
 */
#include "standin/features/Girls.h"

#include <algorithm>

#include "data/config/GirlTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/StageTables.h"
#include "standin/features/Town.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Luck.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::girls {
namespace {

int DrawTalentCount(Role& role, const MonsterGirlCfg& row) {
    const Amounts odds = ParseAmounts(row.TalentNum);  // count:weight
    // The pairs are read as item amounts, so Id is the number of talents and Count its weight.
    // With "1:70" and "2:30", the weights are 70 and 30, and drawing the second entry gives two
    // talents.
    return Draw(role.Dice, odds, Map(odds, [](ItemAmount odd) { return static_cast<int>(odd.Count); })).Id;
}

void TakeOff(Role& role, std::string& place) {
    // The exchange clears the place and yields the old uid, so the place and the Worn flag change
    // together. An empty place is left alone.
    if (!place.empty()) OwnItem(role, std::exchange(place, {})).Worn = false;
}

/// As in the client's preview, one unit raises at most one level.
void Feed(Girl& girl, int exp) {
    // At the top level there is no next row, and the experience is not added.
    if (!MonsterGirlLevelUpCfg::HasData(girl.Level + 1)) return;
    const int needed = Row<MonsterGirlLevelUpCfg>(girl.Level).Exp;
    girl.Exp += exp;
    if (girl.Exp < needed) return;
    // The surplus is kept: at 80 of 100, a unit of 250 gives the next level with 230 left over.
    // Even if that is enough for another level, it takes another unit to trigger it.
    girl.Exp -= needed;
    ++girl.Level;
}

// The uid must be a string from outside the role, such as one from the request: the steps below
// overwrite or move the role's own strings while still comparing with it. The equipment comes off
// first, while she can still be found.
void Remove(Role& role, const std::string& uid) {
    for (std::string& place : OwnGirl(role, uid).Equipment) TakeOff(role, place);
    town::Release(role, uid);
    std::ranges::replace(role.Arena.Team, uid, std::string());
    std::ranges::replace(role.Tower.Team, uid, std::string());
    std::erase_if(role.Girls, [&](const Girl& girl) { return girl.Uid == uid; });
}

}  // namespace

// The reference points into role.Girls, so do not hold it across a call that adds or removes a
// girl.
Girl& OwnGirl(Role& role, const std::string& uid) {
    const auto girl = std::ranges::find(role.Girls, uid, &Girl::Uid);
    Require(girl != role.Girls.end(), "没有这个魔物娘");
    return *girl;
}

// Recruit does not check this itself; callers that must respect the limit ask first.
bool HasRoom(const Role& role) { return std::ssize(role.Girls) < role.GirlRoom; }

Girl& Recruit(Role& role, int girlId) {
    const auto& row = Row<MonsterGirlCfg>(girlId);
    Girl girl{.Uid = "g" + std::to_string(++role.Serial), .Id = girlId};
    girl.Talents = Map(DrawRows<MonsterGirlTalentGroupCfg>(role.Dice, row.Talent, DrawTalentCount(role, row)),
                       &MonsterGirlTalentGroupCfg::TalentId);
    // One skill is drawn from each group in the row.
    for (const int group : row.Skill) {
        for (const auto* skill : DrawRows<MonsterGirlSkillGroupCfg>(role.Dice, group, 1)) {
            girl.Skills.push_back({skill->SkillId, skill->Lv});
        }
    }
    return role.Girls.emplace_back(girl);
}

void Dress(Role& role, Girl& girl, Item& piece) {
    // Clears the piece from whoever wears it, this girl included. It has to precede TakeOff: if
    // she already wears this very piece, the place is then empty, and nothing else is taken off.
    for (Girl& wearer : role.Girls) std::ranges::replace(wearer.Equipment, piece.Uid, std::string());
    // Girl slots are numbered from GirlWeapon, which becomes place 0. The at() call throws for a
    // slot outside her places.
    std::string& place = girl.Equipment.at(SlotOf(piece) - static_cast<int>(E_SlotType::GirlWeapon));
    TakeOff(role, place);
    place = piece.Uid;
    piece.Worn = true;
}

void LineUp(const Role& role, std::span<std::string> team, const Json& uids) {
    const std::vector<std::string> wanted = uids.AsTextList(), owned = Map(role.Girls, &Girl::Uid);
    for (size_t place = 0; place < team.size(); ++place) {
        // The duplicate check looks at the places filled so far in this call, not at what the
        // later ones still hold from the old team. The list a, b, a gives a, b and an empty place.
        const std::string uid = ElementOr(wanted, place);
        team[place] = Contains(owned, uid) && !Contains(team.first(place), uid) ? uid : "";
    }
}

// The client takes one capture item off for each girl in the reply, so the cost is not listed.
Json Capture(Role& role, const Form& form) {
    using GlobalConstData::CaptureItemId;
    const std::vector<int> crews = form.List("capture_id").AsIntList();
    Require(crews.size() <= GlobalConstData::MonsterPos.size(), "捕捉目标过多");
    std::vector<Girl> caught;
    for (const int crewId : crews) {
        // Stops instead of refusing, so that girls already caught in this request are kept. With
        // two capture items, the third catch is not attempted.
        if (!HasRoom(role) || Held(role, CaptureItemId) == 0) break;
        const auto& crew = Row<CaptureCrewCfg>(crewId);
        const int girlId = Draw(role.Dice, crew.RoleId, crew.weight);
        // The charge comes after this line, so an escape costs no capture item.
        if (girlId <= 0) continue;  // she got away
        Charge(role, {{CaptureItemId, 1}});
        RecordDeed(role, E_QuestType::SeizeGirl);
        caught.push_back(Recruit(role, girlId));
    }
    return Json::Object({{"monster_girls", Describe(caught)}});
}

Json BuyRoom(Role& role, const Form&) {
    const std::vector<int> offer = GlobalConst::Ints("MonsterGirlCost");  // item, price, places
    Charge(role, PairAmounts(offer));
    role.GirlRoom += offer.at(2);
    return EmptyReply();
}

Json Upgrade(Role& role, const Form& form) {
    Girl& girl = OwnGirl(role, form.Text("girl_uid"));
    const std::vector<Json> portions = form.List("item_list").Elements();
    Require(!portions.empty(), "请选择经验道具");
    Require(MonsterGirlLevelUpCfg::HasData(girl.Level + 1), "已达到最高等级");
    for (const Json& fields : portions) {
        const Form portion(fields);
        // Read before Spend, which may remove the item from the bag.
        const int exp = Row<MonsterGirlLevelUpItemCfg>(OwnItem(role, portion.Text("uid"), ItemType::GirlExp).Id).Exp;
        const int count = portion.Count("count");
        Spend(role, portion.Text("uid"), count);
        // Units are fed one at a time because Feed raises at most one level per call; one large
        // sum would give a single level.
        for (int fed = 0; fed < count; ++fed) Feed(girl, exp);
    }
    RecordDeed(role, E_QuestType::GirlUpgrade);
    return EmptyReply();
}

Json Dismantle(Role& role, const Form& form) {
    Amounts remains;
    // The remains are collected first and granted together at the end. A uid that appears twice is
    // refused the second time, since she has already been removed.
    for (const std::string& uid : form.List("uid_array").AsTextList()) {
        const auto& row = Row<MonsterGirlCfg>(OwnGirl(role, uid).Id);
        remains.push_back({row.ResolveItem, 1});
        Append(remains, RollGroup(role.Dice, row.ResolveGroup));
        Remove(role, uid);
    }
    return ItemsReply(Grant(role, remains));
}

Json Equip(Role& role, const Form& form) {
    Dress(role, OwnGirl(role, form.Text("uid")), OwnItem(role, form.Text("item_uid"), ItemType::MonsterGirlEquip));
    return EmptyReply();
}

// The screen of any girl offers to take off what another one wears.
Json Unequip(Role& role, const Form& form) {
    // Called for its check alone: the girl named must exist, though she need not be the wearer.
    OwnGirl(role, form.Text("uid"));
    Item& piece = OwnItem(role, form.Text("item_uid"), ItemType::MonsterGirlEquip);
    Require(piece.Worn, "这件装备没有被穿戴");
    for (Girl& wearer : role.Girls) std::ranges::replace(wearer.Equipment, piece.Uid, std::string());
    piece.Worn = false;
    return EmptyReply();
}

}  // namespace standin::girls
