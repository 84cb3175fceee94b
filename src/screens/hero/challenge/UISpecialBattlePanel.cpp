/*
 * Opens the three challenge screens from buttons that work only while their feature is unlocked.
 * The boss panel calls LeaveForFight when its fight starts, which closes this hub and selects the
 * level tab.
 */
#include "screens/hero/challenge/UISpecialBattlePanel.h"

#include "battle/director/BattleScreens.h"
#include "data/progress/UnlockManager.h"
#include "engine/widgets/Button.h"
#include "screens/hero/arena/UIGirlBattlePanel.h"
#include "screens/hero/challenge/UIBossBattlePanel.h"
#include "screens/hero/tower/UITowerPanel.h"
#include "ui/UIManager.h"

void UISpecialBattlePanel::LeaveForFight() {
    UIManager::Instance().ClosePanel<UISpecialBattlePanel>(false);
    BattleScreens::SelectLevelTab();
}

void UISpecialBattlePanel::AddUIListeners() {
    OnClick("Button_BossLevel", [] { UIManager::Instance().OpenPanel<UIBossBattlePanel>(false); });
    OnClick("Button_GirlBattle", [] { UIManager::Instance().OpenPanel<UIGirlBattlePanel>(false); });
    OnClick("Button_TowerBattle", [] { UIManager::Instance().OpenPanel<UITowerPanel>(false); });
}

void UISpecialBattlePanel::OnOpen(const Args&) {
    // One answer drives both widgets, so a lock is shown exactly when its button is disabled. The
    // answer is taken when the hub opens, and a later unlock shows at the next opening.
    const auto gate = [this](E_FunctionType feature, const char* button, const char* lock) {
        const bool open = UnlockManager::Instance().IsUnlock(feature);
        Show(lock, !open);
        GetUI<Button>(button)->SetEnabled(open);
    };
    gate(E_FunctionType::DayBoss, "Button_BossLevel", "Lock_BossLevel");
    gate(E_FunctionType::GirlBattle, "Button_GirlBattle", "Lock_GirlBattle");
    gate(E_FunctionType::Tower, "Button_TowerBattle", "Lock_TowerlBattle");
}
