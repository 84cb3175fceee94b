/*
 * Runs the building screen: tabs that each switch a page, and the smithy's list of spare equipment
 * to dismantle. GetUIComponents fills _tabs, which the listeners, the locks and the page switching
 * all rely on, so it has to run first. Tab changes and build events reach a page through its Init.
 * Changes of sort, equipment kind or bag all end in OnSortDestroy, which rebuilds the cells and
 * drops the selection.
 */
#include "screens/town/buildings/UIBuildingListPanel.h"

#include "data/config/ItemTables.h"
#include "data/items/ItemOrder.h"
#include "data/town/TownRules.h"
#include "engine/core/Lists.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Toggle.h"
#include "screens/hero/equipment/EquipmentItem.h"
#include "screens/town/buildings/BuildingPages.h"
#include "screens/town/buildings/Dismantling.h"
#include "screens/town/buildings/UIResolvePanel.h"
#include "ui/UIHandle.h"
#include "ui/UIManager.h"
#include "ui/widgets/Availability.h"

namespace {

// Pairs each tab's toggle with its page by widget name. No building type is listed, because the
// page itself carries it.
constexpr std::pair<const char*, const char*> TabWidgets[] = {
    {"Toggle_Smithy", "Panel_Smithy"},           {"Toggle_Library", "Panel_Library"},
    {"Toggle_Canteen", "Panel_Canteen"},         {"Toggle_Bank", "Panel_Bank"},
    {"Toggle_WritingRoom", "Panel_WritingRoom"}, {"Toggle_TimberMill", "Panel_TimberMill"},
    {"Toggle_Quarry", "Panel_Quarry"},           {"Toggle_GameLand", "Panel_GameLand"}};

}  // namespace

void BuildingType::Describe(Fields& field) { field("type", Type); }

void UIBuildingListPanel::GetUIComponents() {
    for (const auto& [toggleName, pageName] : TabWidgets) {
        const auto page = GetUI<BuildingPage>(pageName);
        // The page's own Type is the key, so two pages of one type would overwrite each other
        // here.
        _tabs[page->Type] = {GetUI<Toggle>(toggleName), page};
    }
    Toggle_PlayerEquip = GetUI<Toggle>("Toggle_PlayerEquip");
}

void UIBuildingListPanel::AddUIListeners() {
    OnClick("Button_CloseBuildingPanel", &UIBuildingListPanel::OnClickCloseBuildingPanel);
    for (const auto& [type, tab] : _tabs) {
        tab.Switch->OnValueChanged.Add(this, [this, type = type](bool on) { OnToggleBuilding(type, on); });
    }
    AddResolveListeners();
}

void UIBuildingListPanel::OnOpen(const Args& args) {
    GetUI<Dropdown>("DestroyDropdown_Sort")->SetValue(0);
    GetUI<Toggle>("Toggle_Make")->SetIsOn(true);
    RefreshToggle();
    ShowPanel(args.GetOr(0, E_BuildingType::Smithy));
    Listen(EventKey::RefreshBuildData, &UIBuildingListPanel::RefreshBuildData);
    Listen(EventKey::GetReward, &UIBuildingListPanel::OnGetReward);
}

void UIBuildingListPanel::RefreshToggle() {
    for (const Handle<BuildingType>& lock : GetUIList<BuildingType>("Lock_BuildingType")) {
        // at() throws for a type without a tab, so each lock in the template must be given the
        // type of an existing page; the default None would fail.
        lock->IsUnlock = TownRules::IsUnlocked(lock->Type);
        lock->SetActive(!lock->IsUnlock);
        _tabs.at(lock->Type).Switch->Interactable = lock->IsUnlock;
    }
}

void UIBuildingListPanel::ShowPanel(E_BuildingType type) {
    const auto tab = _tabs.find(type);
    // A type without a page leaves the current tab as it is.
    if (tab == _tabs.end()) return;
    // A toggle that is on already reports no change.
    tab->second.Switch->IsOn() ? OnToggleBuilding(type, true) : tab->second.Switch->SetIsOn(true);
}

void UIBuildingListPanel::OnToggleBuilding(E_BuildingType type, bool on) {
    BuildingPage& page = *_tabs.at(type).Page;
    // The page is filled before it becomes active, so it does not appear with old contents.
    // Switching off only hides it.
    if (on) page.Init();
    page.SetActive(on);
    // The dismantling list belongs to this panel and not to the smithy's page, so page.Init() does
    // not refresh it.
    if (on && type == E_BuildingType::Smithy) RefreshResolveList();
}

void UIBuildingListPanel::RefreshBuildData(const Args& args) {
    // An event without a type falls back to None, which has no tab, and is ignored. A hidden page
    // is refreshed as well.
    const auto tab = _tabs.find(args.GetOr(0, E_BuildingType::None));
    if (tab != _tabs.end()) tab->second.Page->Init();
}

void UIBuildingListPanel::AddResolveListeners() {
    OnClick("Button_Resolve", &UIBuildingListPanel::OnClickResolve);
    OnClick("Button_ResolveQuick", &UIBuildingListPanel::OnClickResolveQuick);
    GetUI<Toggle>("Toggle_Resolve")->OnValueChanged.Add(this, &UIBuildingListPanel::OnToggleResolve);
    GetUI<Dropdown>("DestroyDropdown_Sort")->OnValueChanged.Add(this, &UIBuildingListPanel::OnSortDestroy);
    Toggle_PlayerEquip->OnValueChanged.Add(this, &UIBuildingListPanel::RefreshResolveList);
}

void UIBuildingListPanel::OnToggleResolve(bool on) {
    Show("Root_Make", !on);
    Show("Root_Resolve", on);
}

void UIBuildingListPanel::OnGetReward() {
    // A reward can add equipment. While the smithy is not running the rebuild can wait, since
    // OnToggleBuilding does it when the tab comes on.
    if (_tabs.at(E_BuildingType::Smithy).Page->IsRunning()) RefreshResolveList();
}

void UIBuildingListPanel::RefreshResolveList() { OnSortDestroy(GetUI<Dropdown>("DestroyDropdown_Sort")->Value()); }

void UIBuildingListPanel::OnSortDestroy(int sort) {
    const BagItemList pieces = SortedItems(Dismantling::SparePieces(Toggle_PlayerEquip->IsOn()), BagListOrder(sort));
    UIHandle::RefreshItemList(pieces, _equipItemList, GetUI<EquipmentItem>("EquipmentItem"));
    for (const Handle<EquipmentItem>& cell : _equipItemList) {
        cell->RegistClickEvent([this](EquipmentItem& item) { SelectEquipmentItem(item); });
    }
    Show("Go_NoSpares", pieces.empty());
    SetAvailable(GetUI<Button>("Button_ResolveQuick"), !pieces.empty());
    // The cells may now stand for other pieces, so a selection kept from before could dismantle
    // the wrong ones. Clearing it must come before ShowSelection, which resets the total and the
    // button.
    _selectItemList.clear();
    ShowSelection();
}

void UIBuildingListPanel::SelectEquipmentItem(EquipmentItem& item) {
    // erase returns how many entries it removed: 1 means the cell was selected and this tap takes
    // it back, 0 means it is a new choice.
    if (std::erase(_selectItemList, &item) > 0) {
        item.UnSelect();
    } else {
        _selectItemList.emplace_back(&item);
        item.Select();
    }
    ShowSelection();
}

void UIBuildingListPanel::ShowSelection() const {
    int64_t sellValue = 0;
    // Summed in 64 bits to leave room for a large selection. Pieces worth 30 and 45 show 75. Cfg()
    // is not null here because SparePieces leaves out pieces without a row.
    for (const Handle<EquipmentItem>& cell : _selectItemList) sellValue += cell->Cfg()->SellValue;
    SetText("Text_SellValue", ToText(sellValue));
    SetAvailable(GetUI<Button>("Button_Resolve"), !_selectItemList.empty());
}

void UIBuildingListPanel::OnClickResolve() {
    // No callback is needed: Send itself calls RefreshResolveList after the reply, which empties
    // the selection.
    if (!_selectItemList.empty()) Dismantling::Send(Map(_selectItemList, &EquipmentItem::Item));
}

void UIBuildingListPanel::OnClickResolveQuick() {
    UIManager::Instance().OpenPanel<UIResolvePanel>(true, E_PanelLayer::Middle, {Toggle_PlayerEquip->IsOn()});
}
