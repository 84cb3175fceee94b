/*
 * Runs the dismantling screen: a sortable list of icons, a sheet for the selected girl and a
 * preview of what she yields. OnRefresh rebuilds the list and selects its first girl, and Select
 * then updates both the marks and the sheet. Dismantling the selected girl ends in a Refresh,
 * while the quick popup reports back through the ResolveGirl event.
 */
#include "screens/town/girls/UIGirlResolvePanel.h"

#include <algorithm>

#include "data/config/GirlTables.h"
#include "data/config/ItemTables.h"
#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "framework/EventKey.h"
#include "screens/town/girls/GirlDismantling.h"
#include "screens/town/girls/UIQuickResolveGirlPanel.h"
#include "screens/town/girls/UITalentEntryPanel.h"
#include "ui/UIHandle.h"
#include "ui/items/RewardItem.h"
#include "ui/widgets/Availability.h"

namespace {

/// The options of the dropdown.
enum class GirlOrder { Oldest, Newest, KindLevelUp, KindLevelDown };

// A girl without an item row counts as level 0, so she comes first when sorting upward and last
// when sorting downward.
int KindLevel(const BagItemPtr& girl) { return girl->Cfg() ? girl->Cfg()->Lv : 0; }

BagItemList GirlsIn(GirlOrder order) {
    BagItemList girls = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl);
    // The bag's own order stands for oldest first, so Newest is just its reverse. The level sorts
    // are stable and keep bag order among equals: levels 2, 1, 2 sorted downward give the first 2,
    // the second 2, then 1.
    if (order == GirlOrder::Newest) std::ranges::reverse(girls);
    if (order == GirlOrder::KindLevelUp) std::ranges::stable_sort(girls, std::less(), KindLevel);
    if (order == GirlOrder::KindLevelDown) std::ranges::stable_sort(girls, std::greater(), KindLevel);
    return girls;
}

void OnClickResloveAll() { UIManager::Instance().OpenPanel<UIQuickResolveGirlPanel>(true, E_PanelLayer::Middle); }

}  // namespace

void UIGirlResolvePanel::GetUIComponents() {
    _sheet.Init(GetNode());
    Dropdown_Sort = GetUI<Dropdown>("Dropdown_Sort");
}

void UIGirlResolvePanel::AddUIListeners() {
    CloseOn({"Button_BackToGirl"}, false);
    OnClick("Button_Talent", [this] { UITalentEntryPanel::OpenFor(_curGirlBagItem); });
    OnClick("Button_Reslove", &UIGirlResolvePanel::OnClickReslove);
    OnClick("Button_ResloveAll", OnClickResloveAll);
    Dropdown_Sort->OnValueChanged.Add(this, &UIGirlResolvePanel::SortGirlList);
}

void UIGirlResolvePanel::OnOpen(const Args&) {
    Dropdown_Sort->SetValue(0);
    Listen(EventKey::ResolveGirl, &UIGirlResolvePanel::OnRefresh);
}

void UIGirlResolvePanel::OnRefresh(const Args&) {
    SortGirlList(Dropdown_Sort->Value());
    const bool anyGirl = !_girlItemList.empty();
    Show("Root_CurData", anyGirl);
    Show("Root_Reward", anyGirl);
    Show("Go_Empty", !anyGirl);
    SetAvailable(GetUI<Button>("Button_Reslove"), anyGirl);
    // An empty list must not get here, since front() needs an element and the sheet dereferences
    // the selected girl.
    if (anyGirl) Select(_girlItemList.front());
}

void UIGirlResolvePanel::SortGirlList(int sort) {
    // The dropdown's options have to stand in the order of GirlOrder, because the index is cast
    // directly.
    _girlItemList = GirlsIn(static_cast<GirlOrder>(sort));
    UIManager::Instance().RefreshItemList(_girlItemList, _iconItemList, GetUIObject("Root_MonsterList"));
    for (const auto& icon : _iconItemList) {
        icon->RegistClickEvent([this](UIMonsterIconItem& tapped) { Select(tapped.Item()); });
    }
    // After sorting, an icon may stand for another girl, so the marks are set again. The selection
    // itself stays with the same girl, wherever she has moved.
    MarkSelection();
}

void UIGirlResolvePanel::Select(const BagItemPtr& girl) {
    _curGirlBagItem = girl;
    MarkSelection();
    RefreshMonsterGirlData();
}

void UIGirlResolvePanel::MarkSelection() const {
    // Compares pointers, so two girls of the same kind are still told apart.
    for (const auto& icon : _iconItemList) icon->Item() == _curGirlBagItem ? icon->Select() : icon->UnSelect();
}

void UIGirlResolvePanel::RefreshMonsterGirlData() {
    _sheet.ShowGirl(*_curGirlBagItem);
    _sheet.ShowSkillLocks(*_curGirlBagItem);
    const MonsterGirlCfg* kind = MonsterGirlCfg::GetDataById(_curGirlBagItem->BaseID);
    // The preview is one temporary item with a count of 1. Without a config row the list still has
    // one entry, a null one.
    const BagItemList preview{kind ? ItemHandle::CreateTmpBagItem(kind->ResolveItem, 1) : nullptr};
    UIHandle::RefreshItemList(preview, _resolveItemList, GetUI<RewardItem>("RewardImage"));
}

void UIGirlResolvePanel::OnClickReslove() {
    DismantleGirls({_curGirlBagItem}, [this] { Refresh(); });
}
