#pragma once

#include <cstdint>

#include "ui/base/UIPanelBase.h"

/// Chooses the girls who climb with the hero, and starts a floor. Arguments: the tower's id and the floor.
class UITowerTeamEditorPanel : public UIPanelBase {
public:
    void Update(int deltaMs) override;

private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnRefresh(const Args&) override;
    void RefreshTime();
    void RefreshPowerPoint();
    void OnClickStartChallenge();

    int _towerId = 0;
    int _layer = 0;
    bool _hasAttempt = false;
    /// The next local midnight, in Unix seconds.
    int64_t _time = 0;
};
