#pragma once

#include <string_view>

#include "ui/base/UIPanelBase.h"

class Sprite;

/// The hero's page: what he wears, his skills and his attributes. Every change is made in the popups it opens.
class UIRolePanel : public UIPanelBase {
protected:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;

private:
    /// Of an equipment or a skill slot; an empty one has no sprites.
    struct SlotContent {
        const Sprite* Icon = nullptr;
        const Sprite* Frame = nullptr;
        int Lv = 0;
    };

    void RefreshPlayerEquip();
    void RefreshPlayerSkill();
    void RefreshPlayerAttr();
    void RefreshPlayerAvatar();
    void ShowSlot(std::string_view name, std::string_view frameName, const SlotContent& content);
};
