#pragma once

#include "ui/base/UIPanelBase.h"

// The title screen: logs in, by itself when it knows the account, and leads to the server choice and into the game.
class UILoginPanel : public UIPanelBase {
public:
    void SelectServer(int id);
    void ShowLoggedOut() { ShowButtons(false); }

private:
    void AddUIListeners() override;
    void OnInit() override;
    void OnOpen(const Args&) override;

    void ShowLoggedIn() { ShowButtons(true); }
    void ShowButtons(bool isLoggedIn);
    void OnServerSelected();
};
