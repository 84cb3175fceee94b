/*
 * Shows one item in detail and lets the player open boxes from the bag. Opening chooses the parts
 * by item type: equipment gets its level, attributes and entries, other items a description, and
 * boxes their contents. The count buttons all go through SelectCount, which keeps the chosen
 * number in range, and OpenBoxes sends that number with the item's unique id.
 */
#include "ui/popups/UIItemPanel.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "engine/core/Numbers.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/layout/Layout.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/items/AttributeRows.h"
#include "ui/items/BoxContents.h"
#include "ui/items/ItemPicture.h"

namespace {

/// The bag's entry under the item's unique id; a preview has none.
BagItemPtr BagEntryOf(const BagItem& item) {
    return item.ID.empty() ? nullptr : BagManager::Instance().GetBagItemByUniqueId(item.ID);
}

int64_t OwnedCount(const BagItem& item) {
    if (!item.ID.empty()) {
        const BagItemPtr entry = BagEntryOf(item);
        // An item with an id counts its own entry alone, and 0 once that entry has left the bag.
        return entry ? entry->Count : 0;
    }
    // Each piece of equipment is an entry of its own, so a preview adds them up.
    int64_t count = 0;
    for (const BagItemPtr& entry : BagManager::Instance().GetBagItemListByItemType(item.ItemType)) {
        // Three separate pieces with the same base id and a count of 1 each add up to 3.
        if (entry->BaseID == item.BaseID) count += entry->Count;
    }
    return count;
}

}  // namespace

void UIItemPanel::ShowItem(const BagItemPtr& item) {
    UIManager::Instance().OpenPanel<UIItemPanel>(true, E_PanelLayer::Middle, {item});
}

void UIItemPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Min", [this] { SelectCount(1); });
    OnClick("Button_Reduce", [this] { SelectCount(_count - 1); });
    // Widened before adding, because the count can be the largest int, where adding 1 would
    // overflow.
    OnClick("Button_Add", [this] { SelectCount(int64_t{_count} + 1); });
    OnClick("Button_Max", [this] { SelectCount(_item->Count); });
    OnClick("Button_Open", &UIItemPanel::OpenBoxes);
}

void UIItemPanel::OnOpen(const Args& args) {
    _item = args.Require<BagItemPtr>(0);
    const ItemCfg* cfg = _item ? _item->Cfg() : nullptr;
    // Everything below reads the config, so a null item or one without a config stops here.
    if (!cfg) throw std::invalid_argument("no such item");

    const auto type = static_cast<ItemType>(cfg->Type);
    const bool isEquipment = type == ItemType::Equip || type == ItemType::MonsterGirlEquip;
    const bool isBox = ShowBoxContents(*this, *cfg, _rewardItemList);
    for (const char* widget : {"Root_Attr", "Root_Entry", "Text_Lv"}) Show(widget, isEquipment);
    Show("Text_Des", !isEquipment);
    // Compares pointers, so the count selector shows only for the very entry that the bag holds,
    // not for a preview or a copy with the same id.
    Show("Root_Limit", isBox && BagEntryOf(*_item) == _item);
    Show("Root_Source", !isBox);
    if (isEquipment) ShowEquipment(*cfg);

    ShowItemPicture(cfg, GetUI<Image>("Image_Icon"), GetUI<Image>("Image_Frame"));
    SetText("Text_Name", TextHandle::GetText(cfg->Name));
    SetText("Text_Des", TextHandle::GetText(cfg->Res));
    SetText("Text_TotalCount", std::to_string(OwnedCount(*_item)));
    SetText("Text_Source", TextHandle::GetText(cfg->Source));
    // Starts each opening at 1 and needs _item to be set, since the upper limit is its count.
    SelectCount(1);
    Layout::Rebuild(*GetUIObject("Window"));
}

void UIItemPanel::ShowEquipment(const ItemCfg& cfg) {
    // A piece without equipment data falls back to default values, so the rows can still be
    // filled.
    const EquipmentItemData piece = _item->GetExternData<EquipmentItemData>().value_or(EquipmentItemData());
    SetText("Text_Lv", std::to_string(cfg.Lv));
    SetText("Text_Suit", SuitName(piece.SuitId));
    UIHandle::RefreshItemList(piece.EntryIdList, _entryItemList, GetUI<EntryAttrItem>("EntryItem"));
    UIHandle::RefreshItemList(SimpleAttrChangeItem::Parse(cfg.EquipmentBasicAttribute), _attrItemList,
                              GetUI<SimpleAttrChangeItem>("AttrItem"));
}

void UIItemPanel::SelectCount(int64_t count) {
    const int64_t most = std::min<int64_t>(_item->Count, std::numeric_limits<int>::max());
    // With 5 in the stack, asking for 9 gives 5 and asking for 0 gives 1.
    _count = static_cast<int>(Clamp<int64_t>(count, 1, most));
    SetText("Text_SelectCount", std::to_string(_count));
}

void UIItemPanel::OpenBoxes() {
    // The reply handler captures nothing of this popup and closes it through the manager.
    GameClientManager::Instance().OpenBox(
        _item->ID, _count, [](const std::string&) { UIManager::Instance().ClosePanel<UIItemPanel>(false); });
}
