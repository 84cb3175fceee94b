/*
 * Lets the player assign a girl to one workplace or take her off. Opening lists the girls in the
 * bag and selects the first; a click on an icon moves the selection and redraws the details. The
 * buttons only send a request, and the display catches up when RefreshAllBuildData arrives.
 */
#include "screens/town/workers/UIMonsterGirlSelectPanel.h"

#include "data/config/GirlTables.h"
#include "data/items/BagManager.h"
#include "data/town/TownRules.h"
#include "engine/core/Lists.h"
#include "framework/TextHandle.h"
#include "net/GameClientManager.h"
#include "ui/items/SelectableItem.h"

void UIMonsterGirlSelectPanel::AddUIListeners() {
    CloseOn({"Button_BG", "Button_Close"});
    OnClick("Button_Select", &UIMonsterGirlSelectPanel::OnClickSelect);
    OnClick("Button_Unequip", &UIMonsterGirlSelectPanel::OnClickUnSelect);
}

void UIMonsterGirlSelectPanel::OnOpen(const Args& args) {
    _type = args.GetOr(0, E_BuildingType::Smithy);
    _index = args.GetOr(1, 0);

    const BagItemList girls = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl);
    UIManager::Instance().RefreshItemList(girls, _monsterGirlItemList, GetUIObject("Root_Item"));
    for (const auto& icon : _monsterGirlItemList) {
        icon->RegistClickEvent([this](UIMonsterIconItem& item) { SelectGirl(&item); });
        icon->RefreshWorkState();
    }
    // Both are checked because front() below needs at least one cell.
    const bool hasGirls = !girls.empty() && !_monsterGirlItemList.empty();
    Show("Scroll", hasGirls);
    Show("Go_Empty", !hasGirls);
    SelectGirl(hasGirls ? _monsterGirlItemList.front().get() : nullptr);
    Listen(EventKey::RefreshAllBuildData, &UIMonsterGirlSelectPanel::OnRefreshAllBuildData);
}

void UIMonsterGirlSelectPanel::OnRefreshAllBuildData() {
    for (const auto& icon : _monsterGirlItemList) icon->RefreshWorkState();
    // Selects the same girl again to redraw her details, since her workplace may have changed and
    // with it the button to show.
    SelectGirl(_curItem);
}

// _curItem is passed to MoveSelection even when the item is null; the details are then hidden and
// the rest is skipped.
void UIMonsterGirlSelectPanel::SelectGirl(UIMonsterIconItem* item) {
    MoveSelection(_curItem, item);
    Show("Root_CurSelect", item != nullptr);
    if (!item) return;

    if (const MonsterGirlCfg* cfg = item->Cfg()) {
        SetSprite("Image_Icon", cfg->Avatar);
        SetText("Text_Name", TextHandle::GetText(cfg->Name));
    }
    SetText("Text_Des", TextHandle::GetGirlDes(*item->Item()));
    SetText("Text_Lv", ToText(item->Lv()));

    const std::string& uid = item->Item()->ID;
    const E_BuildingType workplace = TownRules::WorkplaceOf(uid);
    const bool works = workplace != E_BuildingType::None;
    // Judged by this building's own list, whatever other building also names her.
    const auto building = TownRules::Record(_type);
    // A building without a record employs nobody. A girl busy elsewhere has that building named
    // below, yet can still be selected for this one.
    const bool isInThis = building && Contains(building->GirlList, uid);
    SetText("Text_Building", works ? TownRules::BuildingName(workplace, 0) : TextHandle::GetText("无"));
    SetText("Text_State", TextHandle::GetText("空闲"));
    Show("Button_Select", !isInThis);
    Show("Button_Unequip", isInThis);
}

void UIMonsterGirlSelectPanel::OnClickSelect() {
    // Relies on a selected girl, as does the removal below, which needs no building or index
    // because her id is enough.
    GameClientManager::Instance().AddGirl(static_cast<int>(_type), _curItem->Item()->ID, _index);
}

void UIMonsterGirlSelectPanel::OnClickUnSelect() { GameClientManager::Instance().RemoveGirl(_curItem->Item()->ID); }
