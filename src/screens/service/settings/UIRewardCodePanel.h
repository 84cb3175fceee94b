#pragma once

#include "ui/base/UIPopupBase.h"

/// Sends a gift code to the server. It stays open afterwards, and ignores the back key.
class UIRewardCodePanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnOpen(const Args& args) override;
    void OnPressExit() override {}
    void SendCode();
};
