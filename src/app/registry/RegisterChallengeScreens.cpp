/*
 * Registers the screens for boss fights, the tower, the arena and team editing. Whole screens go
 * to PanelRegistry, while the items and parts inside them go to ComponentRegistry.
 */
#include "app/registry/Registry.h"
#include "engine/scene/ComponentRegistry.h"
#include "screens/hero/arena/ChallengePlayerItem.h"
#include "screens/hero/arena/UIChallengeEndPanel.h"
#include "screens/hero/arena/UIDanRewardPanel.h"
#include "screens/hero/arena/UIGirlBattlePanel.h"
#include "screens/hero/challenge/AttemptCounter.h"
#include "screens/hero/challenge/UIBossBattlePanel.h"
#include "screens/hero/challenge/UIBossMessagePanel.h"
#include "screens/hero/challenge/UISpecialBattlePanel.h"
#include "screens/hero/team/TeamPicker.h"
#include "screens/hero/team/UIMonsterIconItem.h"
#include "screens/hero/team/UITeamEditorPanel.h"
#include "screens/hero/tower/UITowerLayerPanel.h"
#include "screens/hero/tower/UITowerPanel.h"
#include "screens/hero/tower/UITowerTeamEditorPanel.h"
#include "ui/PanelRegistry.h"

void RegisterChallengeScreens() {
    PanelRegistry::Add<UISpecialBattlePanel, UIBossBattlePanel, UIBossMessagePanel>();
    PanelRegistry::Add<UITowerPanel, UITowerLayerPanel, UITowerTeamEditorPanel>();
    PanelRegistry::Add<UIGirlBattlePanel, UITeamEditorPanel, UIChallengeEndPanel, UIDanRewardPanel>();

    // BossLevelItem, TowerLayerItem and UITowerItem have no header of their own name above; they
    // come in through the other includes.
    ComponentRegistry::Add<AttemptCounter, BossLevelItem, TowerLayerItem, UITowerItem>();
    // GirlBattlePanel is a component and a different type from the screen UIGirlBattlePanel; the
    // same holds for GirlTeamEditorPanel, which has no UI prefix either.
    ComponentRegistry::Add<ChallengePlayerItem, DanRewardItem, GirlBattlePanel>();
    ComponentRegistry::Add<GirlTeamEditorPanel, GirlTeamSlotItem, MonsterIconItem, TeamPicker>();
}
