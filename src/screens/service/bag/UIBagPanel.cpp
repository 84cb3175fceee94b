/*
 * Shows the bag one tab at a time. A toggle leads to SwitchTab, which sets the kinds to list and
 * ends in OnDropdownChanged; that sorts the matching items and sizes the grid, which has its cells
 * filled by FillCell. A changed count repeats the last step with the current order. Cells find
 * their item by index in _curBagItemList, so the list has to be replaced before the grid is laid
 * out.
 */
#include "screens/service/bag/UIBagPanel.h"

#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "data/items/ItemOrder.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Toggle.h"
#include "framework/SaveData.h"
#include "ui/items/ItemPicture.h"
#include "ui/popups/UIItemPanel.h"
#include "ui/widgets/LongClickButton.h"
#include "ui/widgets/UIScrollRect.h"

namespace {

struct BagTab {
    std::string_view DropdownName;
    std::vector<ItemType> Kinds;
};

// Rows pair with the "Toggle" widgets by position: the toggle at index 2 opens Dropdown_GirlEquip.
// A new row needs its toggle at the same place, since at() throws when there are fewer toggles
// than rows.
const BagTab BagTabs[] = {
    {"Dropdown_Material", {ItemType::Materials}},
    {"Dropdown_Equip", {ItemType::Equip}},
    {"Dropdown_GirlEquip", {ItemType::MonsterGirlEquip}},
    {"Dropdown_Consume", {ItemType::Box, ItemType::RandomBox, ItemType::GirlExp}},
    {"Dropdown_Other", {ItemType::SkillChip, ItemType::Currency, ItemType::SuitStone, ItemType::MonsterGirlEgg}},
};

void OnClickItem(ShowBagItem& cell) { UIItemPanel::ShowItem(cell.Item()); }

}  // namespace

void ShowBagItem::Describe(Fields& field) {
    SelectableItem::Describe(field);
    field("frameImage", _frameImage);
    field("iconImage", _iconImage);
    field("lvText", _lvText);
    field("countText", _countText);
    field("lvRoot", _lvRoot);
    field("equipGo", _equipGo);
}

void ShowBagItem::RegistLongClickEvent(std::function<void(ShowBagItem&)> callback) {
    // An empty callback is accepted, and the long press then does nothing.
    GetComponent<LongClickButton>()->OnLongButtonClick.Add(this, "callback", [this, callback] {
        if (callback) callback(*this);
    });
}

void ShowBagItem::OnInit(const BagItemPtr& item) {
    _item = item;
    _cfg = item->Cfg();
    // An item without a config row does not count as equipment, which keeps the level line below
    // from reading through a null _cfg. Such a piece shows its count instead.
    const bool isEquipment = _cfg && (item->ItemType == ItemType::Equip || item->ItemType == ItemType::MonsterGirlEquip);
    const auto piece = item->GetExternData<EquipmentItemData>();

    ShowItemPicture(_cfg, _iconImage, _frameImage);
    _countText->Text = isEquipment ? "" : std::to_string(item->Count);
    _lvRoot->SetActive(isEquipment);
    if (isEquipment) _lvText->Text = std::to_string(_cfg->Lv);
    _equipGo->SetActive(piece && piece->IsEquip);
    // A cell can be filled again for another item, so a selection left from the last one is
    // dropped.
    UnSelect();
}

void UIBagPanel::GetUIComponents() { _grid = GetUI<UIScrollRect>("Scroll_Item"); }

void UIBagPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    _grid->OnSetItem = std::bind_front(&UIBagPanel::FillCell, this);
    const auto toggles = GetUIList<Toggle>("Toggle");
    for (size_t tab = 0; tab < std::size(BagTabs); ++tab) {
        GetUI<Dropdown>(BagTabs[tab].DropdownName)->OnValueChanged.Add(this, &UIBagPanel::OnDropdownChanged);
        toggles.at(tab)->OnValueChanged.Add(this, [this, tab](bool isOn) {
            if (isOn) SwitchTab(tab);
        });
    }
}

void UIBagPanel::OnOpen(const Args&) {
    // Set without notice, so that the first tab is filled once, by the call below, whatever state
    // the toggle was in.
    GetUI<Toggle>("Toggle")->SetIsOnWithoutNotify(true);
    SwitchTab(0);
    Listen(EventKey::BagItemCountChange, &UIBagPanel::OnBagItemCountChange);
}

void UIBagPanel::SwitchTab(size_t tab) {
    const BagTab& chosen = BagTabs[tab];
    // Compares addresses, which works because chosen refers to the row in the table; a copy would
    // match none and hide all the dropdowns.
    for (const BagTab& each : BagTabs) Show(each.DropdownName, &each == &chosen);
    _typeList = chosen.Kinds;
    // Opening a tab that lists boxes marks both box kinds as read. Of the present tabs, that is
    // the one with Dropdown_Consume.
    for (const ItemType box : {ItemType::Box, ItemType::RandomBox}) {
        if (Contains(_typeList, box)) SaveData::Instance().Read(box);
    }
    OnDropdownChanged(GetUI<Dropdown>(chosen.DropdownName)->Value());
}

void UIBagPanel::OnDropdownChanged(int value) {
    _curSort = value;
    _curBagItemList = SortedItems(BagManager::Instance().GetBagItemListByItemType(_typeList), BagListOrder(value));
    _grid->Init(static_cast<int>(_curBagItemList.size()));
    Show("Go_Empty", _curBagItemList.empty());
}

void UIBagPanel::OnBagItemCountChange(const Args& args) {
    // An event without an item, or with one of a kind that this tab does not list, cannot change
    // what is shown.
    const auto item = args.GetOr<BagItemPtr>(0);
    if (!item || !Contains(_typeList, item->ItemType)) return;

    // Laying the grid out starts it from the top, but the player keeps their place.
    ScrollView& view = *_grid->ScrollRect();
    const Vec2 place = view.NormalizedPosition();
    OnDropdownChanged(_curSort);
    view.SetNormalizedPosition(place);
    _grid->OnScrollRectChange();
}

// Like every cloned row, a cell is named after its template row and the entry that it shows.
void UIBagPanel::FillCell(Node& cell, int index) const {
    cell.Name = Format("BagItem{0}", index);
    ShowBagItem& item = *cell.GetComponent<ShowBagItem>();
    item.Init(_curBagItemList.at(index));
    item.RegistClickEvent(OnClickItem);
}
