#pragma once

#include "ui/base/UIPanelBase.h"

/// The hatchery. The EggSlots of its template look after themselves.
class UIGirlEggPanel : public UIPanelBase {
private:
    void AddUIListeners() override { CloseOn({"Button_BackToGirl"}, false); }
};
