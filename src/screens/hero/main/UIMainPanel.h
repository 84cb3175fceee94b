#pragma once

#include "data/config/Enums.h"
#include "ui/base/UIPanelBase.h"

/// The frame of the game: the player's header above and the five tabs below. A tab opens its pages over the level
/// screen, which is never closed.
class UIMainPanel : public UIPanelBase {
public:
    /// Choosing the tab that is on already does nothing.
    void SelectTab(E_MainTabType type);

private:
    void AddUIListeners() override;
    void OnInit() override;
    void OnOpen(const Args&) override;

    void OnToggleMonster(bool on);
    void OnToggleTown(bool on);
    void OnToggleLevel(bool on);
    void OnToggleRole(bool on);
    void OnToggleBattle(bool on);

    void RefreshPlayerIcon();
    void RefreshPlayerLv();
};
