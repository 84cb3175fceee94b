#pragma once

#include "engine/core/Action.h"

// All that the director tells the screens.
namespace BattleScreens {

// Runs the callback at full black; false, without running it, while the mask is showing.
bool BattleMask(Action callback);
void SetBattleProgress(int clearCount);
void RefreshChapterAndLevel(int chapter, int level);
// A challenge shows the quit button in place of the level's own buttons.
void SetBossBattleState(bool show, bool skillShow);
void SelectLevelTab();
// Back to the tower's screens, at the floor that was not won.
void ShowTowerDefeat(int towerId, int towerLayer);

}  // namespace BattleScreens
