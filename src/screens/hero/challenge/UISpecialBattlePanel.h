#pragma once

#include "ui/base/UIPanelBase.h"

/// The challenge hub: the doors to the day boss, the arena and the towers.
class UISpecialBattlePanel : public UIPanelBase {
public:
    /// Closes the hub and goes to the level screen, where a challenge is fought.
    static void LeaveForFight();

private:
    void AddUIListeners() override;
    void OnOpen(const Args&) override;
};
