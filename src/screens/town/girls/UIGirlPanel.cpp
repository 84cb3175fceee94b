/*
 * Routes the three buttons of the hub through free functions, since none of them needs any state
 * of the panel. The roster button also calls Read for the girls' item type before its panel opens.
 */
#include "screens/town/girls/UIGirlPanel.h"

#include "framework/SaveData.h"
#include "screens/town/eggs/UIGirlEggPanel.h"
#include "screens/town/girls/UIGirlResolvePanel.h"
#include "screens/town/girls/UIWarehouseGirlPanel.h"
#include "ui/UIManager.h"

namespace {

void OnClickGirlList() {
    SaveData::Instance().Read(ItemType::MonsterGirl);
    UIManager::Instance().OpenPanel<UIWarehouseGirlPanel>(false);
}

void OnClickGirlEgg() { UIManager::Instance().OpenPanel<UIGirlEggPanel>(false); }

void OnClickReslove() { UIManager::Instance().OpenPanel<UIGirlResolvePanel>(false); }

}  // namespace

void UIGirlPanel::AddUIListeners() {
    OnClick("Button_GirlList", OnClickGirlList);
    OnClick("Button_GirlEgg", OnClickGirlEgg);
    OnClick("Button_Reslove", OnClickReslove);
}
