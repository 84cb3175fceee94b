/*
 * Holds back AppEntry::Init until the player agrees. Accept saves the consent before it closes the
 * panel and starts the game, and the page buttons open documents under the configured base
 * address.
 */
#include "screens/service/agreement/UIAgreePanel.h"

#include "app/AppEntry.h"
#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/host/Browser.h"
#include "engine/widgets/Button.h"
#include "framework/SaveData.h"

void UIAgreePanel::AddUIListeners() {
    OnClick("Button_Enter", &UIAgreePanel::Accept);
    OnClick("Button_Cancel", Engine::Quit);
    LinkPage("Button_Xieyi", "protocol.html");
    LinkPage("Button_Yinsi", "privacy.html");
    LinkPage("Button_Xinxi", "sdk_list.html");
}

// Goes through the cancel button's own click, so both ways of refusing run the same listeners.
void UIAgreePanel::OnPressExit() { GetUI<Button>("Button_Cancel")->OnClick.Invoke(); }

void UIAgreePanel::Accept() {
    SaveData::Instance().IsAgree = true;
    SaveData::Save();
    CloseSelf();
    AppEntry::Instance().Init();
}

void UIAgreePanel::LinkPage(std::string_view button, const std::string& page) {
    OnClick(button, [page] { Browser::Instance().Open(Settings::Instance().Pages + "/" + page); });
}
