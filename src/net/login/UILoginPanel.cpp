/*
 * Runs the title screen by turning button clicks into calls on the managers and account events
 * into button states. Opening it either logs in with the stored account or shows the login button.
 * The answer comes back as an event, and the buttons for entering the game and choosing a server
 * appear on LoginSuccess.
 */
#include "net/login/UILoginPanel.h"

#include "framework/SaveData.h"
#include "net/GameClientManager.h"
#include "net/SDKManager.h"
#include "net/login/UIServerPanel.h"
#include "screens/service/notice/UINoticePanel.h"
#include "ui/UIManager.h"

void UILoginPanel::SelectServer(int id) { SDKManager::Instance().SelectServer(id); }

void UILoginPanel::AddUIListeners() {
    OnClick("Button_Login", [] { SDKManager::Instance().Login(); });
    OnClick("Button_Logout", [] { SDKManager::Instance().Logout(); });
    OnClick("Button_EnterGame", [] { GameClientManager::Instance().EnterGame(); });
    OnClick("Button_CurServer", [] { UIManager::Instance().OpenPanel<UIServerPanel>(true, E_PanelLayer::Bottom); });
    OnClick("Button_Notice", [] { UIManager::Instance().OpenPanel<UINoticePanel>(true, E_PanelLayer::Middle); });
}

// The logout button keeps the place that the layout gives it until the first login event.
void UILoginPanel::OnInit() {
    Show("Button_Login", true);
    for (const char* button : {"Button_EnterGame", "Button_CurServer"}) Show(button, false);
}

void UILoginPanel::OnOpen(const Args&) {
    // Listening starts before LoginWithParam below, so a result raised during that call is not
    // missed.
    Listen(EventKey::LoginSuccess, &UILoginPanel::ShowLoggedIn);
    Listen(EventKey::Logout, &UILoginPanel::ShowLoggedOut);
    Listen(EventKey::SelectServerSuccess, &UILoginPanel::OnServerSelected);

    // A missing user id and an empty one both count as no known account.
    if (SaveData::Instance().AccountData.UserId.value_or("").empty()) return ShowLoggedOut();
    // Hidden while the automatic login is under way, so that the player cannot start a second one.
    Show("Button_Login", false);
    SDKManager::Instance().LoginWithParam();
}

void UILoginPanel::ShowButtons(bool isLoggedIn) {
    Show("Button_Login", !isLoggedIn);
    for (const char* button : {"Button_EnterGame", "Button_CurServer", "Button_Logout"}) Show(button, isLoggedIn);
}

void UILoginPanel::OnServerSelected() {
    // value() throws when no server is selected, so CurSelectServer must be set before
    // SelectServerSuccess is raised.
    const ServerData& server = SDKManager::Instance().CurSelectServer.value();
    SaveData::Instance().AccountData.LastServerId = server.Id;
    SetText("Text_CurServer", server.Name);
}
