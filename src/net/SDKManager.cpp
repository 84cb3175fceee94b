/*
 * Takes the player from start-up through login and server choice to a role, and handles logout,
 * gift codes and payment. Platform calls go out through MainActivity and come back as text in
 * OnMessage; server calls go through Send and continue in the handler given to it. A login runs
 * from LoginSuccess to OnQVLoginSuccess, GetServerList, SelectServer and OnSelectServer, each step
 * started by the answer to the one before. Token, ServerList, ServerId and RoleId carry the
 * results between these steps.
 */
#include "net/SDKManager.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/Settings.h"
#include "data/RequiredKeys.h"
#include "data/config/GlobalConstData.h"
#include "data/config/ShopTables.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"
#include "engine/host/Device.h"
#include "engine/io/Credentials.h"
#include "framework/ActionManager.h"
#include "framework/SaveData.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"
#include "net/api/Calls.h"
#include "net/api/ReplyItems.h"
#include "net/login/UICreateRolePanel.h"
#include "net/login/UILoginPanel.h"
#include "net/sdk/DesktopSdk.h"
#include "ui/UIManager.h"

namespace {

// Negative, so the test for <= 0 in OnQVLoginSuccess counts it as no choice.
constexpr int NoServer = -1;

PlayerAccountData& Account() { return SaveData::Instance().AccountData; }

std::string Now() { return std::to_string(Util::GetTimestamp()); }

NoticeData ReadNotice(const Json& notice) {
    return {.Time = notice["time"].AsText(), .Title = notice["title"].AsText(), .Content = notice["content"].AsText()};
}

ServerData ReadServer(const Json& server) {
    return {.Id = server["id"].AsInt(),
            .Name = server["name"].AsText(),
            .RoleId = server["role_id"].AsText(),
            .RoleName = server["role_name"].AsText(),
            .RoleLv = server["role_grade"].AsInt(),
            .RoleAvatar = server["avatar_id"].AsInt()};
}

void OnPaySuccess(const Json& reply) {
    for (const std::string& productId : reply["product_ids"].AsTextList()) Console::Error("购买成功:{}", productId);
}

// An automatic login hides the login button, which would leave the player nothing to press.
void OfferLoginAgain() {
    if (const auto login = UIManager::Instance().GetPanel<UILoginPanel>()) login->ShowLoggedOut();
}

void OnLogout() { GameClientManager::Instance().Logout(); }

}  // namespace

ActivityBridge& SDKManager::MainActivity() {
    // Created at first use, so a bridge given to SetMainActivity before that is used instead of
    // the desktop one. Setting another later destroys the former, and references to it with it.
    if (!_mainActivity) _mainActivity = std::make_unique<DesktopSdk>();
    return *_mainActivity;
}

void SDKManager::SetMainActivity(std::unique_ptr<ActivityBridge> activity) { _mainActivity = std::move(activity); }

int SDKManager::GetKeyboardHeight() { return Instance().MainActivity().KeyboardHeight(); }

void SDKManager::OnMessage(std::string_view message, const std::string& text) {
    if (message == "LoginSuccess") return LoginSuccess(text);
    if (message == "LogoutSuccess") return LogoutSuccess();
    Console::Error("the platform sent the unknown message {}", message);
}

void SDKManager::InitSDK() {
    // Reset first, so a repeated start does not pass on the strength of an earlier answer.
    IsInited = false;
    // The loading screen waits for this answer and has nothing to press, so a start-up without one ends as a
    // network failure does, whatever went wrong.
    Send("/game/init",
         {{"game_version", GlobalConstData::GameVersion}, {"tt", Now()}, {"md5", Settings::Instance().InitMd5}},
         Own(this, &SDKManager::OnInitSuccess), ShowNetworkFailure);
}

void SDKManager::OnInitSuccess(const Json& reply) {
    if (!reply["notice"].AsText().empty())
        GameDataManager::Instance().InitNotice(ReadEach(reply["notice"], ReadNotice));
    // Set after the notices are stored, so whoever sees it true finds them in place.
    IsInited = true;
}

void SDKManager::Login() { MainActivity().Call("login", {}); }

void SDKManager::LoginWithParam() {
    const std::string sign = Credentials::Instance().Get(PlayerAccountData::SignKey);
    // A user id or flag that was never saved is sent as an empty text.
    MainActivity().Call("loginWithParam", {Now(), Account().UserId.value_or(""), sign, Account().Flag.value_or("")});
}

void SDKManager::LoginGM() {
    // Goes past the platform and joins the usual path at the login reply, leaving the saved user
    // id, flag and sign as they are.
    Send("/user/login-device", {{"device_code", DeviceId()}}, Own(this, &SDKManager::OnQVLoginSuccess));
}

void SDKManager::LoginSuccess(const std::string& text) {
    const std::vector<std::string> fields = Split(text, ':');
    // The text reads userId:sign:timestamp:flag; fields after the fourth are ignored.
    if (fields.size() < 4) return Console::Error("the platform's login text has {} of its 4 fields", fields.size());
    const std::string &userId = fields[0], &sign = fields[1], &timestamp = fields[2], &flag = fields[3];

    // Compared before the id is overwritten, so that another user does not inherit the last
    // server. At a first login the list is still empty and this stores -1, which matches no entry
    // later, so OnGetServerList falls back to the first server.
    if (Account().UserId != userId) Account().LastServerId = FirstServerId();
    Account().UserId = userId;
    Account().Flag = flag;
    Credentials::Instance().Set(PlayerAccountData::SignKey, sign);
    Send("/user/login-qv", {{"qv_user_id", userId}, {"qv_timestamp", timestamp}, {"qv_sign", sign}},
         Own(this, &SDKManager::OnQVLoginSuccess), OfferLoginAgain);
    Console::Error("登录成功:{}", userId);
}

void SDKManager::OnQVLoginSuccess(const Json& reply) {
    // Without a token the login stops here: no role is forgotten, no event raised and no list
    // requested.
    if (!CheckKeys(reply, "the login reply", {"token"})) return;
    Token = reply["token"].AsText();
    // Whoever was playing before has gone, and may have been someone else.
    GameDataManager::Instance().ForgetRole();
    if (Account().LastServerId <= 0) Account().LastServerId = FirstServerId();
    // Raised before the list is requested, so listeners cannot count on a ServerList for this
    // login yet.
    Raise(EventKey::LoginSuccess);
    GetServerList();
}

void SDKManager::GetServerList() { Send("/game/server", {TokenEntry()}, Own(this, &SDKManager::OnGetServerList)); }

void SDKManager::OnGetServerList(const Json& reply) {
    ServerList = ReadEach(reply, ReadServer);
    if (ServerList.empty()) return Console::Error("the server list is empty");
    // The remembered server may have left the list. With ids 3 and 4 and a remembered 7,
    // FindServer gives null and 3 is selected.
    SelectServer(FindServer(Account().LastServerId) ? Account().LastServerId : FirstServerId());
}

void SDKManager::SelectServer(int serverId) {
    // Stored before the reply, as OnSelectServer looks the server up by it.
    ServerId = serverId;
    Send("/role/enter-game", {TokenEntry(), {"server_id", std::to_string(serverId)}},
         Own(this, &SDKManager::OnSelectServer));
}

void SDKManager::OnSelectServer(const Json& reply) {
    RoleId = reply["role_id"].AsText();
    if (const ServerData* server = FindServer(ServerId)) CurSelectServer = *server;
    if (!CurSelectServer) return Console::Error("server {} is not in the list", ServerId);
    // Raised before the role is checked, so listeners also hear it for a player who has no role on
    // this server yet.
    Raise(EventKey::SelectServerSuccess);

    // An empty id means there is no role here. The panel leads to CreatePlayerRole, whose reply
    // fetches the list and selects a server again, and so returns to this method with a role.
    if (RoleId.empty()) {
        UIManager::Instance().OpenPanel<UICreateRolePanel>(true, E_PanelLayer::Middle);
        return;
    }
    const ServerData& server = *CurSelectServer;
    MainActivity().Call(
        "setRoleInfo", {"enterServer", RoleId, server.RoleName, server.RoleLv, std::to_string(server.Id), server.Name});
}

void SDKManager::CreatePlayerRole(const std::string& name) {
    Send("/role/create",
         {TokenEntry(),
          {"role_name", name},
          {"role_grade", "1"},
          {"avatar_id", "1"},
          {"v1", ""},
          {"v2", ""},
          {"v3", ""}},
         Own(this, &SDKManager::OnCreatePlayerRole));
}

void SDKManager::OnCreatePlayerRole(const Json& reply) {
    RoleId = reply["role_id"].AsText();
    UIManager::Instance().ClosePanel<UICreateRolePanel>();
    // Fetched anew because the role's name and level reported to the platform come from the list
    // entry, which was read before the role existed.
    GetServerList();
}

void SDKManager::Logout() { MainActivity().Call("logout", {}); }

void SDKManager::LogoutSuccess() {
    // The platform has logged out already, so the game ends whatever the server says.
    Send("/role/logout", {TokenEntry()}, Then(OnLogout), OnLogout);
    // Runs at once, without waiting for the server's reply to the logout.
    TimerManager::Instance().ClearActions();
}

void SDKManager::GetCodeReward(const std::string& code) {
    Send("/gift/code", {TokenEntry(), {"code", code}}, Own(OnGetReward));
}

void SDKManager::CheckPay() { Send("/pay/check-pay", {TokenEntry()}, Own(OnPaySuccess)); }

void SDKManager::Pay(int productId, int count) {
    // Sent ahead of each purchase, but its reply is not awaited. It goes out even when the product
    // id is unknown and no payment follows.
    CheckPay();
    if (const PaymentCfg* product = PaymentCfg::GetDataById(productId)) {
        MainActivity().Call("pay", {product->Price, productId, product->Name, count, product->TagTxt});
    }
}

// The pointer leads into ServerList and is invalid once a new list replaces it, so OnSelectServer
// copies the entry instead of keeping the pointer.
const ServerData* SDKManager::FindServer(int id) const {
    const auto server = std::ranges::find(ServerList, id, &ServerData::Id);
    return server == ServerList.end() ? nullptr : &*server;
}

int SDKManager::FirstServerId() const { return ServerList.empty() ? NoServer : ServerList.front().Id; }
