/*
 * Shows the roster of the player's girls with its size and limit, and opens the detail screen for
 * a tapped one. RefreshGirlList does all the drawing, both on opening and when a girl is gained or
 * changed.
 */
#include "screens/town/girls/UIWarehouseGirlPanel.h"

#include "data/config/GlobalConst.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "framework/EventKey.h"
#include "net/GameClientManager.h"
#include "screens/town/girls/UISelectGirlPanel.h"

namespace {

// Needs only the tapped icon, so this one function serves all the cells.
void SelectMonsterGirl(UIMonsterIconItem& icon) {
    UIManager::Instance().OpenPanel<UISelectGirlPanel>(false, E_PanelLayer::Bottom, {icon.Item()});
}

void OnClickAddGirlCount() { GameClientManager::Instance().AddGirlCount(); }

}  // namespace

void UIWarehouseGirlPanel::AddUIListeners() {
    CloseOn({"Button_BackToGirl"}, false);
    OnClick("Button_AddGirlCount", OnClickAddGirlCount);
}

void UIWarehouseGirlPanel::OnOpen(const Args&) {
    // The price is the second number of the constant, at index 1.
    const int price = ElementOr(GlobalConst::Ints("MonsterGirlCost"), 1);
    SetText("Text_AddGirlCountCost", std::to_string(price));
    RefreshGirlList();
    Listen(EventKey::GetNewGirl, &UIWarehouseGirlPanel::RefreshGirlList);
    // The roster stays open under the detail screen, where levels change.
    Listen(EventKey::RefreshMonsterGirlData, &UIWarehouseGirlPanel::RefreshGirlList);
}

void UIWarehouseGirlPanel::RefreshGirlList() {
    _girlItemList = BagManager::Instance().GetBagItemListByItemType(ItemType::MonsterGirl);
    UIManager::Instance().RefreshItemList(_girlItemList, _monsterGirlItemList, GetUIObject("Root_MonsterList"));
    for (const auto& icon : _monsterGirlItemList) icon->RegistClickEvent(SelectMonsterGirl);
    Show("Go_Empty", _girlItemList.empty());
    // Comes after the list is fetched again, because the count shown is the size of _girlItemList.
    RefreshGirlWarehouseSize();
}

void UIWarehouseGirlPanel::RefreshGirlWarehouseSize() const {
    SetText("Text_GirlCount", Format("{0}/{1}", _girlItemList.size(), GameDataManager::Instance().GirlMaxCount));
}
