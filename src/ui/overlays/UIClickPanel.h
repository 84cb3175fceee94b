#pragma once

#include "ui/base/UIPanelBase.h"

/// Lies over everything for the whole run and is told of each press. It shows nothing and takes no presses.
class UIClickPanel : public UIPanelBase {
public:
    void PlayClickEffect(Vec2 /*screenPoint*/) {}

private:
    void OnInit() override { Type = E_PanelType::Forever; }
};
