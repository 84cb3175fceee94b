#pragma once

#include "data/player/SkillServerData.h"
#include "ui/base/UIPanelBase.h"

/// The hero's page: what he wears, his skills and his attributes. Every change is made in the popups it opens.
class UIRolePanel : public UIPanelBase {
protected:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

private:
    void RefreshPlayerEquip();
    void RefreshPlayerSkill();
    void RefreshPlayerAttr();
    void RefreshPlayerAvatar();

    static SkillDataPtr GetEquipSkill(int slot);
};
