#pragma once

#include "ui/base/UIPanelBase.h"

/// The girl tab's hub, which leads to the roster, the hatchery and dismantling.
class UIGirlPanel : public UIPanelBase {
private:
    void AddUIListeners() override;
};
