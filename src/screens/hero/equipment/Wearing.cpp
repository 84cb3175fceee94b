/*
 * Applies changes of equipment to the local records: the worn flag on the piece, the girl's list
 * or the hero's slot, and the suit of a piece. A change reads a copy of a record, alters it and
 * writes it back; without the write the stored record would stay as it was. Events are raised
 * last, after the records are written.
 */
#include "screens/hero/equipment/Wearing.h"

#include <algorithm>

#include "battle/director/Equipment.h"
#include "data/config/EquipTables.h"
#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "framework/ActionManager.h"

namespace Wearing {
namespace {

void MarkWorn(BagItem& piece, bool isWorn) {
    EquipmentItemData record = RecordOf(piece);
    record.IsEquip = isWorn;
    piece.ChangeExternData(record);
}

}  // namespace

EquipmentItemData RecordOf(const BagItem& piece) {
    return piece.GetExternData<EquipmentItemData>().value_or(EquipmentItemData());
}

BagItemPtr OfGirl(std::string_view girlUid, E_SlotType slot) {
    const BagItemPtr girl = BagManager::Instance().GetBagItemByUniqueId(girlUid);
    if (!girl) return nullptr;
    return FirstWhere(Equipment::OfOwnGirl(*girl),
                      [=](const BagItemPtr& piece) { return piece->Cfg() && E_SlotType{piece->Cfg()->Sheath} == slot; });
}

void PutOnHero(const BagItemPtr& piece, E_SlotType slot) {
    GameDataManager& store = GameDataManager::Instance();
    // The old piece is unmarked first, so putting on the piece that already fills the slot still
    // ends with it marked as worn.
    if (const BagItemPtr old = store.GetPlayerEquipmentBySlotType(slot)) MarkWorn(*old, false);
    MarkWorn(*piece, true);
    store.EquipItem(slot, piece);
    ActionManager::Instance().Invoke(EventKey::RefreshSuitCount);
}

void PutOnGirl(BagItem& piece, E_SlotType slot, std::string_view girlUid) {
    const BagItemPtr girl = BagManager::Instance().GetBagItemByUniqueId(girlUid);
    auto record = girl ? girl->GetExternData<GirlItemData>() : std::nullopt;
    if (!record) return;
    // Looked up before the new ID joins the list, or the search could find the new piece instead
    // of the old one.
    if (const BagItemPtr old = OfGirl(girlUid, slot)) {
        MarkWorn(*old, false);
        std::erase(record->EquipList, old->ID);
    }
    record->EquipList.push_back(piece.ID);
    girl->ChangeExternData(*record);
    MarkWorn(piece, true);
    ActionManager::Instance().Invoke(EventKey::RefreshMonsterGirlData);
}

void TakeOffGirl(BagItem& piece) {
    // The caller passes just the piece and not its wearer, so every girl's list is searched for
    // the ID.
    for (const BagItemPtr& girl : BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl)) {
        auto record = girl->GetExternData<GirlItemData>();
        if (!record) continue;
        // Replacing keeps the length and order of the list: taking "b" from {"a", "b", "c"} leaves
        // three entries, with "a" and "c" where they were.
        std::ranges::replace(record->EquipList, piece.ID, std::string());
        girl->ChangeExternData(*record);
    }
    MarkWorn(piece, false);
    ActionManager::Instance().Invoke(EventKey::RefreshMonsterGirlData);
}

void AddSuit(BagItem& piece, BagItem& stones) {
    EquipmentItemData record = RecordOf(piece);
    if (const EquipSuitStoneCfg* stone = EquipSuitStoneCfg::GetDataById(stones.BaseID)) {
        record.SuitId = stone->SuitId;
        piece.ChangeExternData(record);
    }
    stones.ChangeCount(-1);
    // Only what the hero wears counts towards a suit.
    if (record.IsEquip) ActionManager::Instance().Invoke(EventKey::RefreshSuitCount);
}

}  // namespace Wearing
