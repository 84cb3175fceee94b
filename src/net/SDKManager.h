#pragma once

#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Action.h"
#include "engine/host/ActivityBridge.h"
#include "framework/MonoSingleton.h"
#include "net/Form.h"
#include "net/ReplyHandler.h"
#include "net/ServerData.h"

class Json;
struct HttpReply;

// The way to the game server: the signed one-at-a-time transport, and the login chain that leads from the
// platform's account SDK to a role on a server.
class SDKManager : public MonoSingleton<SDKManager>, public MessageReceiver {
public:
    bool IsInited = false;
    // None until the first login, and never cleared.
    std::optional<std::string> Token;
    std::vector<ServerData> ServerList;
    std::optional<ServerData> CurSelectServer;
    int ServerId = 0;
    // Empty while the chosen server has no role.
    std::string RoleId;

    // Posts the form after all earlier calls. `callback` runs on success, while the call still counts as in
    // flight; `onFailure` runs instead when the server refuses, the reply is unusable or the network fails.
    void Send(std::string url, Form form, ReplyHandler callback = {}, Action onFailure = {});
    // An unsigned GET of a full address; it is dropped while another request is in flight.
    void SendGet(const std::string& url, const Form& form, Action callback);
    // For a form that has the token elsewhere than at its end.
    Form::Entry TokenEntry() const;
    static std::string GetUrl(std::string_view path);
    // The dialog for a request that could not be completed; its only button quits. Asking for it again while it
    // is up changes nothing.
    static void ShowNetworkFailure();
    static void Log(std::string_view log);
    // Nothing on the wire and nothing waiting.
    bool IsIdle() const { return !_isBusy && _sendQueue.empty(); }

    // The platform's SDK; the desktop's stand-in for it unless another was set.
    ActivityBridge& MainActivity();
    void SetMainActivity(std::unique_ptr<ActivityBridge> activity);
    static int GetKeyboardHeight();

    void InitSDK();
    void Login();
    void LoginWithParam();
    void LoginGM();
    void SelectServer(int serverId);
    void CreatePlayerRole(const std::string& name);
    void Logout();
    void GetCodeReward(const std::string& code);
    void CheckPay();
    void Pay(int productId, int count);

    void OnMessage(std::string_view message, const std::string& text) override;

private:
    struct SendData {
        std::string Url;
        Form Entries;
        ReplyHandler Callback;
        Action OnFailure;
    };

    void SendNext();
    void OnReply(const SendData& call, const HttpReply& reply);

    void LoginSuccess(const std::string& text);
    void LogoutSuccess();
    void GetServerList();
    void OnInitSuccess(const Json& reply);
    void OnQVLoginSuccess(const Json& reply);
    void OnGetServerList(const Json& reply);
    void OnSelectServer(const Json& reply);
    void OnCreatePlayerRole(const Json& reply);
    const ServerData* FindServer(int id) const;
    int FirstServerId() const;

    std::deque<SendData> _sendQueue;
    bool _isBusy = false;
    std::unique_ptr<ActivityBridge> _mainActivity;
};
