/*
 * Sends the login, chat and heart frames and handles what the server answers to them. Outgoing
 * requests are packed as forms from the account data in SDKManager, except for the heart frame,
 * which repeats stored text. Incoming chat lines are parsed on the receiving thread and then
 * handed to the main thread, where the callback runs. A heart answer is stored and sent back at
 * once.
 */
#include "net/chat/Requests.h"

#include <algorithm>
#include <array>

#include "data/player/GameDataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "net/Form.h"
#include "net/SDKManager.h"
#include "net/chat/ClientManage.h"

namespace {

// Accepts numbers as well as strings, because role_id or a name made of digits may arrive as
// either; AsText later brings both to text.
bool IsChatLine(const Json& body) {
    return body.IsObject() && std::ranges::all_of(std::array{"name", "content", "role_id"}, [&](const char* key) {
               return body[key].IsString() || body[key].IsNumber();
           });
}

}  // namespace

void LoginRequest::SendRequest() {
    const SDKManager& sdk = SDKManager::Instance();
    _client.SendRequest(ActionCode, Form{sdk.TokenEntry(), {"role_id", sdk.RoleId}});
}

void LoginRequest::OnResponse(const std::string& data) { Console::Info("[Login]成功:{}", data); }

void ChatRequest::SendRequest(const std::string& content) {
    const SDKManager& sdk = SDKManager::Instance();
    const std::string& name = GameDataManager::Instance().PlayerName;
    _client.SendRequest(ActionCode, Form{{"name", name}, {"content", content}, sdk.TokenEntry(), {"role_id", sdk.RoleId}});
}

void ChatRequest::OnResponse(const std::string& data) {
    const Json line = Json::Parse(data);
    if (!IsChatLine(line)) {
        Console::Error("[ReceiveCB]:skipping a malformed chat line");
        return;
    }
    // The task outlives this call, so it holds its own copy of the line and a shared pointer that
    // keeps the request alive until it has run.
    _mainThread.Post([self = shared_from_this(), line] {
        const bool isOwner = line["role_id"].AsText() == SDKManager::Instance().RoleId;
        if (self->_callback) self->_callback(E_ChatType::Chat, isOwner, line["name"].AsText(), line["content"].AsText());
    });
}

void HeartRequest::SendRequest() {
    const std::scoped_lock lock(_mutex);
    _client.SendRequest(ActionCode, _str);
}

void HeartRequest::OnResponse(const std::string& data) {
    {
        // The lock must end before SendRequest, which takes the same non-recursive mutex and would
        // otherwise deadlock.
        const std::scoped_lock lock(_mutex);
        _str = data;
    }
    SendRequest();
}
