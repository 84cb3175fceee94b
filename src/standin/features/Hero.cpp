/*
 * Handles the player character's equipment, skills and appearance. Equipment lives in role.Bag
 * with a Worn flag, slot levels in role.SlotLevels and skills in role.Skills, where Slot 0 means
 * that the skill is not equipped. Handlers find the named piece or skill, check the conditions,
 * and then change it in place through a reference. Those that cost or yield items reply with the
 * changes, and most of the others with an empty reply.
 */
#include "standin/features/Hero.h"

#include <algorithm>

#include "data/config/EquipTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/HeroTables.h"
#include "data/config/ItemTables.h"
#include "data/config/SkillTables.h"
#include "engine/core/Lists.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::hero {
namespace {

// Null means not learned yet. Study takes that as a skill to learn, while NamedSkill turns it into
// a refusal.
Skill* FindSkill(Role& role, int id) {
    const auto skill = std::ranges::find(role.Skills, id, &Skill::Id);
    return skill == role.Skills.end() ? nullptr : &*skill;
}

Skill& NamedSkill(Role& role, const Form& form) { return Found(FindSkill(role, form.Int("skill_id")), "尚未学会该技能"); }

/// Learns the skill or raises it by one level, if the chips suffice, and adds the price to `costs`.
bool Study(Role& role, int id, Items& costs) {
    Skill* skill = FindSkill(role, id);
    // Looks up the price of the level to be reached: level 1 for a new skill, level 4 for one at
    // level 3. No such row means that the skill cannot go higher.
    const auto* next = SkillXCostCfg::GetExact(id, skill ? skill->Level + 1 : 1);
    if (!next || Held(role, next->Cost) < next->CostCount) return false;
    Append(costs, Charge(role, {{next->Cost, next->CostCount}}));
    // A new skill shares the increment below, so it has to start at level 0 to end at the level 1
    // just paid for.
    if (!skill) skill = &role.Skills.emplace_back(Skill{id});
    ++skill->Level;
    return true;
}

bool IsUnlocked(const Role& role, const PlayerSkinCfg& skin) {
    enum { ByItem = 1, ByStage, ByLevel };
    const int first = ElementOr(skin.UnlockValue, 0);
    switch (skin.UnlockType) {
        // The id may name a girl instead of an item, and girls are not kept in the bag, so both
        // are searched.
        case ByItem: return Held(role, first) > 0 || Contains(Map(role.Girls, &Girl::Id), first);
        case ByStage: return FurthestStage(role) >= Stage{first, ElementOr(skin.UnlockValue, 1)};
        case ByLevel: return PlayerLevel(role) >= first;
        // Any other unlock type leaves the skin open to everyone.
        default: return true;
    }
}

Item& OwnPiece(Role& role, const std::string& uid) {
    Item& piece = OwnItem(role, uid);
    Require(IsEquipment(piece.Id), "该道具不是装备");
    return piece;
}

}  // namespace

void Wear(Role& role, Item& piece) {
    for (Item& other : role.Bag) {
        if (other.Worn && SlotOf(other) == SlotOf(piece)) other.Worn = false;
    }
    // Set after the loop, because a piece that was already worn matches its own slot there and is
    // taken off first.
    piece.Worn = true;
}

Json Equip(Role& role, const Form& form) {
    Item& piece = OwnItem(role, form.Text("uid"), ItemType::Equip);
    Require(SlotOf(piece) == form.Int("slot"), "装备部位不符");
    Wear(role, piece);
    return EmptyReply();
}

Json AddSuit(Role& role, const Form& form) {
    // A copy, since the stone is spent below. A suit that the piece already had is replaced.
    const Item stone = OwnItem(role, form.Text("stone_uid"), ItemType::SuitStone);
    OwnPiece(role, form.Text("equip_uid")).Suit = Row<EquipSuitStoneCfg>(stone.Id).SuitId;
    Spend(role, stone.Uid, 1);
    return EmptyReply();
}

Json Dismantle(Role& role, const Form& form) {
    int64_t gold = 0;
    for (const std::string& uid : form.List("uid_array").AsTextList()) {
        const Item& piece = OwnPiece(role, uid);
        Require(!piece.Worn, "穿戴中的装备不能分解");
        // The value is added before Spend removes the piece, after which the reference must not be
        // used. The sum is 64 bits wide so that a long list does not overflow it.
        gold += Row<ItemCfg>(piece.Id).SellValue;
        Spend(role, uid, 1);
    }
    return ItemsReply(Grant(role, {{GlobalConstData::GoldItemId, gold}}));
}

Json UpgradeSlot(Role& role, const Form& form) {
    const int slot = form.Int("slot");
    // The post-increment looks up the row of the present level and then raises it: a slot at level
    // 3 pays the price in row 3 and becomes level 4.
    const auto& row = Found(EquipPositionCfg::GetExact(slot, role.SlotLevels[slot]++), "该部位不能强化");
    // A row without a price marks the last level.
    Require(row.Cost > 0, "已达到最高等级");
    return ItemsReply(Charge(role, {{row.ItemId, row.Cost}}));
}

Json EquipSkill(Role& role, const Form& form) {
    const std::vector<int> unlockLevels = GlobalConst::Ints("SkillSlotUnlockLevel");
    const int slot = form.Int("slot", 1, static_cast<int>(unlockLevels.size()));
    Require(PlayerLevel(role) >= unlockLevels[slot - 1], "技能栏尚未解锁");
    // The slot is emptied first, so that two skills never share it. A skill holds one slot number,
    // so one equipped elsewhere moves here and leaves its old slot empty.
    for (Skill& occupant : role.Skills) {
        if (occupant.Slot == slot) occupant.Slot = 0;
    }
    NamedSkill(role, form).Slot = slot;
    return EmptyReply();
}

Json UnequipSkill(Role& role, const Form& form) {
    NamedSkill(role, form).Slot = 0;
    return EmptyReply();
}

Json UpgradeSkills(Role& role, const Form&) {
    Items costs;
    std::vector<Skill> raised;
    // The rows of level 1 serve as the list of skills. Each skill rises by at most one level per
    // request, and those earlier in the list have first claim on chips that do not suffice for
    // all.
    for (const SkillXCostCfg* row : SkillXCostCfg::GetGroupDataListByGroupId("Group_Level", 1)) {
        if (Study(role, row->Group_id, costs)) raised.push_back(*FindSkill(role, row->Group_id));
    }
    Require(!raised.empty(), "没有可以升级的技能");
    return ItemsReply(costs).Set("skill_list", Describe(raised));
}

Json ChangeAvatar(Role& role, const Form& form) {
    const auto& skin = Row<PlayerSkinCfg>(form.Int("avatar_id"));
    Require(IsUnlocked(role, skin), "形象尚未解锁");
    role.Avatar = skin.Id;
    return EmptyReply();
}

}  // namespace standin::hero
