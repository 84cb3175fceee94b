/*
 * Passes battle news on to the user interface. The panels are looked up anew on each call and may
 * be absent, in which case the news is dropped and the fight goes on without them.
 */
#include "battle/director/BattleScreens.h"

#include "data/items/BagItem.h"
#include "framework/TextHandle.h"
#include "screens/hero/level/UILevelPanel.h"
#include "screens/hero/main/UIMainPanel.h"
#include "screens/hero/tower/UITowerPanel.h"
#include "ui/UIManager.h"
#include "ui/popups/UIGetRewardPanel.h"

namespace BattleScreens {

namespace {

Handle<UILevelPanel> LevelScreen() { return UIManager::Instance().GetPanel<UILevelPanel>(); }

}  // namespace

bool BattleMask(Action callback) {
    // With no level screen there is nothing to cover, so the callback runs at once and counts as
    // accepted; otherwise the director would retry it for as long as the screen is absent.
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

void SelectLevelTab() {
    if (const auto tabs = UIManager::Instance().GetPanel<UIMainPanel>()) tabs->SelectTab(E_MainTabType::Level);
}

void ShowTowerDefeat(int towerId, int towerLayer) {
    if (!LevelScreen()) return;
    UITowerPanel::ReturnToFloor(towerId, towerLayer);
    const std::string title = "<color=#5E8CB4>" + TextHandle::GetText("挑战失败") + "</color>";
    // The reward panel serves as the defeat notice, with an empty item list and its own title.
    UIManager::Instance().OpenPanel<UIGetRewardPanel>(false, E_PanelLayer::Middle,
                                                      {E_RewardType::Item, BagItemList(), title});
}

}  // namespace BattleScreens
