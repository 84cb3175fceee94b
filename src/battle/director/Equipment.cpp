/*
 * Collects the pieces that the hero or a girl wears and turns them into suit bonuses. The lists
 * from OfHero, OfOwnGirl or OfGirl go into CountSuits, and its counts go into SuitRows, which
 * picks at most one row for each suit.
 */
#include "battle/director/Equipment.h"

#include "data/config/CfgHandle.h"
#include "data/config/EquipTables.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"

namespace Equipment {
namespace {

// What each of her ids finds, in the order of her ids.
BagItemList WornBy(const BagItem& girl, const auto& findItems) {
    BagItemList worn;
    // A girl without stored data counts as wearing nothing.
    const GirlItemData data = girl.GetExternData<GirlItemData>().value_or(GirlItemData());
    for (const std::string& uid : data.EquipList) {
        if (uid.empty()) continue;
        for (const BagItemPtr& item : findItems(uid)) worn.push_back(item);
    }
    return worn;
}

const EquipSuitCfg* BestRow(int suitId, int pieces) {
    const EquipSuitCfg* best = nullptr;
    for (const EquipSuitCfg* row : EquipSuitCfg::GetGroupDataListByGroupId("Group_id", suitId)) {
        // With rows for 2 and 4 pieces, a count of 3 gives the row for 2, and a count of 1 gives
        // null.
        if (row->Group_num <= pieces && (!best || row->Group_num > best->Group_num)) best = row;
    }
    return best;
}

}  // namespace

BagItemList OfHero() {
    BagItemList worn;
    for (const E_SlotType slot : HeroSlots) {
        if (const BagItemPtr item = GameDataManager::Instance().GetPlayerEquipmentBySlotType(slot)) worn.push_back(item);
    }
    return worn;
}

BagItemList OfOwnGirl(const BagItem& girl) {
    return WornBy(girl, [](const std::string& uid) {
        const BagItemPtr item = BagManager::Instance().GetBagItemByUniqueId(uid);
        return item ? BagItemList{item} : BagItemList();
    });
}

BagItemList OfGirl(const BagItem& girl, const BagItemList& items) {
    return WornBy(girl, [&](const std::string& uid) {
        return Where(items, [&](const BagItemPtr& item) { return item && item->ID == uid; });
    });
}

SuitCounts CountSuits(const BagItemList& items) {
    SuitCounts counts;
    for (const BagItemPtr& item : items) {
        const auto data = item ? item->GetExternData<EquipmentItemData>() : std::nullopt;
        // Null entries, items without equipment data and pieces outside any suit are left out.
        if (data && data->IsEquip && data->SuitId > 0) ++counts[data->SuitId];
    }
    return counts;
}

std::vector<const EquipSuitCfg*> SuitRows(const SuitCounts& counts, SuitBonus bonus) {
    std::vector<const EquipSuitCfg*> rows;
    for (const auto& [suitId, pieces] : counts) {
        const EquipSuitCfg* row = BestRow(suitId, pieces);
        // The kind is checked after the best row is chosen. If 2 pieces give attributes and 4 give
        // skills, wearing 4 yields the skill row and no attribute row.
        if (row && SuitBonus{row->Type} == bonus) rows.push_back(row);
    }
    return rows;
}

const SkillCfg* AttackSkill(const std::vector<int>& idAndLevel) {
    // A cell of 10,3 means skill 10 at level 3; one with fewer than two numbers names no skill.
    return idAndLevel.size() > 1 ? CfgHandle::GetSkillCfg(idAndLevel[0], idAndLevel[1]) : nullptr;
}

}  // namespace Equipment
