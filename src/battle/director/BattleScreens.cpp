#include "battle/director/BattleScreens.h"

namespace BattleScreens {

bool BattleMask(Action callback) {
    // WIRE(UILevelPanel): if the level panel exists, return panel->BattleMask(std::move(callback));
    callback();
    return true;
}

void SetBattleProgress([[maybe_unused]] int clearCount) {
    // WIRE(UILevelPanel): panel->SetBattleProgress(clearCount);
}

void RefreshChapterAndLevel([[maybe_unused]] int chapter, [[maybe_unused]] int level) {
    // WIRE(UILevelPanel): panel->RefreshChapterAndLevel(chapter, level);
}

void SetBossBattleState([[maybe_unused]] bool show, [[maybe_unused]] bool skillShow) {
    // WIRE(UILevelPanel): panel->SetBossBattleState(show, skillShow);
}

void SelectLevelTab() {
    // WIRE(UIMainPanel): SelectTab(E_MainTabType::Level);
}

void ShowTowerDefeat([[maybe_unused]] int towerId, [[maybe_unused]] int towerLayer) {
    // WIRE(UIMainPanel): SelectTab(E_MainTabType::Battle);
    // WIRE(UITowerPanel): open UITowerPanel, UITowerLayerPanel {towerId}, UITowerTeamEditorPanel {towerId, towerLayer}
    // (bottom layer, no animation), then UIGetRewardPanel on the middle layer with
    // {E_RewardType::Item, BagItemList(), "<color=#5E8CB4>" + TextHandle::GetText("挑战失败") + "</color>"}
}

}  // namespace BattleScreens
