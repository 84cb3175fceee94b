#pragma once

#include "ui/base/UIPopupBase.h"

/// Describes a skill. Arguments: {const SkillCfg*}.
class UISkillDesPanel : public UIPopupBase {
protected:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
};
