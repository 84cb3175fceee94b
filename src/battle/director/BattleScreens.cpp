#include "battle/director/BattleScreens.h"

#include "data/items/BagItem.h"
#include "framework/TextHandle.h"
#include "screens/hero/level/UILevelPanel.h"
#include "screens/hero/main/UIMainPanel.h"
#include "ui/UIManager.h"
#include "ui/popups/UIGetRewardPanel.h"

namespace BattleScreens {

namespace {

Handle<UILevelPanel> LevelScreen() { return UIManager::Instance().GetPanel<UILevelPanel>(); }

void SelectTab(E_MainTabType tab) {
    if (const auto tabs = UIManager::Instance().GetPanel<UIMainPanel>()) tabs->SelectTab(tab);
}

}  // namespace

bool BattleMask(Action callback) {
    if (const auto screen = LevelScreen()) return screen->BattleMask(std::move(callback));
    callback();
    return true;
}

void SetBattleProgress(int clearCount) {
    if (const auto screen = LevelScreen()) screen->SetBattleProgress(clearCount);
}

void RefreshChapterAndLevel(int chapter, int level) {
    if (const auto screen = LevelScreen()) screen->RefreshChapterAndLevel(chapter, level);
}

void SetBossBattleState(bool show, bool skillShow) {
    if (const auto screen = LevelScreen()) screen->SetBossBattleState(show, skillShow);
}

void SelectLevelTab() { SelectTab(E_MainTabType::Level); }

void ShowTowerDefeat(int towerId, int towerLayer) {
    if (!LevelScreen()) return;
    SelectTab(E_MainTabType::Battle);
    UIManager& screens = UIManager::Instance();
    screens.OpenPanel("UITowerPanel", false, E_PanelLayer::Bottom);
    screens.OpenPanel("UITowerLayerPanel", false, E_PanelLayer::Bottom, {towerId});
    screens.OpenPanel("UITowerTeamEditorPanel", false, E_PanelLayer::Bottom, {towerId, towerLayer});
    const std::string title = "<color=#5E8CB4>" + TextHandle::GetText("挑战失败") + "</color>";
    screens.OpenPanel<UIGetRewardPanel>(false, E_PanelLayer::Middle, {E_RewardType::Item, BagItemList(), title});
}

}  // namespace BattleScreens
