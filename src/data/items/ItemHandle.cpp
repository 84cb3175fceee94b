/*
 * Builds items from JSON objects, "item:count" texts or plain ids, and carries out what follows
 * when a new one arrives. MakeItem is the common root and gives null for an id without a row,
 * which the callers pass on. CreateNewBagItem may equip a piece but does not put it in the bag;
 * AddNewBagItem does that, then updates the unread marks and raises the events. The lookups at the
 * end read the bag through BagManager.
 */
#include "data/items/ItemHandle.h"

#include "data/RequiredKeys.h"
#include "data/config/CfgHandle.h"
#include "data/config/GlobalConstData.h"
#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/SaveData.h"

namespace {

BagItemPtr MakeItem(int id, std::string uid, int64_t count) {
    const ItemCfg* cfg = ItemCfg::GetDataById(id);
    if (!cfg) return nullptr;
    auto item = std::make_shared<BagItem>(id, std::move(uid), static_cast<ItemType>(cfg->Type));
    // Goes through ChangeCount, so an item with a unique id raises the count event here, before it
    // is in any bag.
    item->ChangeCount(count);
    return item;
}

E_SlotType SlotOf(const ItemCfg& piece) { return static_cast<E_SlotType>(piece.Sheath); }

}  // namespace

BagItemPtr ItemHandle::ReadBagItem(const Json& object) {
    // Only the id and the count are required; uid, equip, suit and entry_list are read without
    // this check.
    if (!CheckKeys(object, "道具", {"item_id", "item_count"})) return nullptr;
    BagItemPtr item = MakeItem(object["item_id"].AsInt(), object["uid"].AsText(), object["item_count"].AsLong());
    if (item && (item->ItemType == ItemType::Equip || item->ItemType == ItemType::MonsterGirlEquip)) {
        // Set for equipment alone, so GetExternData<EquipmentItemData> on any other item gives
        // nullopt. A suit that is not a number becomes 0, which means no suit.
        item->ChangeExternData(EquipmentItemData{.IsEquip = object["equip"].AsInt() == 1,
                                                 .SuitId = ParseNumber<int>(object["suit"].AsText()).value_or(0),
                                                 .EntryIdList = object["entry_list"].AsIntList()});
    }
    return item;
}

BagItemPtr ItemHandle::CreateNewBagItem(const Json& object) {
    BagItemPtr item = ReadBagItem(object);
    const auto piece = item ? item->GetExternData<EquipmentItemData>() : std::nullopt;
    // Cfg() can be dereferenced because MakeItem returns an item only when its row exists.
    if (piece && piece->IsEquip) GameDataManager::Instance().EquipItem(SlotOf(*item->Cfg()), item);
    return item;
}

void ItemHandle::AddNewBagItem(const BagItemPtr& item) {
    if (!item) return;
    // The bag comes first, so the listeners and refreshes below find the new count in it.
    BagManager::Instance().AddBagItem(item);
    if (item->BaseID == GlobalConstData::ExpItemId) {
        GameDataManager::Instance().RefreshPlayerLv();
        ActionManager::Instance().Invoke(EventKey::RefreshPlayerLv);
    }
    RefreshReadState(*item);
    SaveData::Instance().UnRead(item->ItemType);
    // Listeners get the item passed in, not the stack it was merged into; in that case its Count
    // is the amount added, not the new total.
    ActionManager::Instance().Invoke(EventKey::GetNewBagItem, {item});
}

void ItemHandle::RefreshReadState(const BagItem& item) {
    if (item.ItemType == ItemType::SkillChip) {
        SaveData::Instance().UnRead(ItemType::SkillChip);
    } else if (item.ItemType == ItemType::Equip) {
        const ItemCfg* piece = item.Cfg();
        if (piece && IsBetterThanWorn(*piece)) SaveData::Instance().UnRead(SlotOf(*piece));
    } else if (item.ItemType == ItemType::Currency) {
        ActionManager::Instance().Invoke(EventKey::RefreshCurrency);
    }
}

// Better means no worse in level and grade and higher in at least one. Against a worn piece of
// level 10 and grade 3, level 10 with grade 4 is better, level 12 with grade 2 is not, and an
// equal piece is not either. An empty slot makes any piece better.
bool ItemHandle::IsBetterThanWorn(const ItemCfg& piece) {
    const BagItemPtr item = GameDataManager::Instance().GetPlayerEquipmentBySlotType(SlotOf(piece));
    const ItemCfg* worn = item ? item->Cfg() : nullptr;
    if (!worn) return true;
    return piece.Lv >= worn->Lv && piece.Grade >= worn->Grade && (piece.Lv > worn->Lv || piece.Grade > worn->Grade);
}

BagItemPtr ItemHandle::CreateTmpBagItem(std::string_view text) {
    const auto amount = CfgHandle::ParseItem(text);
    return amount ? CreateTmpBagItem(amount->Id, amount->Count) : nullptr;
}

// The empty unique id marks the item as one for display, so setting its count raises no event.
BagItemPtr ItemHandle::CreateTmpBagItem(int id, int64_t count) { return MakeItem(id, "", count); }

BagItemList ItemHandle::CreateTmpBagItem(const std::vector<std::string>& texts) {
    BagItemList items = Map(texts, [](std::string_view text) { return CreateTmpBagItem(text); });
    // Texts that give no item are dropped, so the result can be shorter than the input and its
    // positions need not match.
    std::erase(items, nullptr);
    return items;
}

BagItemPtr ItemHandle::GetItemByItemId(int itemId) {
    return ElementOr(BagManager::Instance().GetBagItemByBaseId(itemId), 0);
}

// Counts the first item with this id only: two pieces of equipment that share an id and have a
// count of 1 each give 1.
int64_t ItemHandle::GetItemCount(int itemId) {
    const BagItemPtr item = GetItemByItemId(itemId);
    return item ? item->Count : 0;
}

int ItemHandle::GetStackMax(ItemType type) {
    switch (type) {
        case ItemType::Equip: return 1;
        case ItemType::Currency: return 999999;
        default: return 0;
    }
}
