#pragma once

#include <string>

#include "ui/base/UIPopupBase.h"

/// The user agreement. Accepting starts the game up; refusing, also by the back key, quits.
class UIAgreePanel : public UIPopupBase {
private:
    void AddUIListeners() override;
    void OnPressExit() override;
    void Accept();
    void LinkPage(std::string_view button, const std::string& page);
};
