/*
 * Puts signed posts on the wire one at a time. A call waits in the queue until the busy flag is
 * down, gets its token and signature as it leaves, and has its reply opened and passed to its own
 * handlers before the next call starts. A refusal by the server shows its message and lets the
 * queue go on, while a network failure raises the quit dialog and halts the queue. Plain GETs
 * bypass the queue and expect a different envelope.
 */
#include <utility>

#include "app/Settings.h"
#include "engine/Engine.h"
#include "engine/core/Console.h"
#include "engine/core/Guard.h"
#include "engine/core/Json.h"
#include "engine/core/Md5.h"
#include "engine/net/Http.h"
#include "framework/Util.h"
#include "net/SDKManager.h"
#include "ui/TipHandle.h"

namespace {

constexpr int64_t SuccessCode = 1;

// The body is serialised once, because the signature is the MD5 of that exact text followed by the
// time and the key, so the body and time header sent must be the ones hashed. The entries travel
// twice, in the query and as JSON.
HttpRequest SignedPost(const std::string& path, const Form& form) {
    const Settings& settings = Settings::Instance();
    const std::string body = form.ToJson();
    const std::string time = std::to_string(Util::GetTimestamp());
    return {.Method = HttpRequest::Verb::Post,
            .Url = form.AppendQueryTo(SDKManager::GetUrl(path)),
            .Headers = {{"Content-Type", "application/json"},
                        {"Qv-Game-time", time},
                        {"Qv-Game-Sign", Md5(body + time + settings.Key)}},
            .Body = body,
            .CaFile = settings.CaFile};
}

bool ReplyCarriesToken(std::string_view path) { return path == "/user/login-qv" || path == "/user/login-device"; }

// The text of the envelope's "data"; nothing, and a report, unless the server has carried the request out.
std::optional<std::string> OpenEnvelope(const std::string& path, const std::string& text, bool needsData) {
    const Json envelope = Json::Parse(text);
    const std::optional<int64_t> code = envelope["code"].TryLong();
    // Success without data is unusable only when a handler waits for it: {"code":1} passes for a
    // call with no callback and is reported for one that has a callback.
    if (!code || (code == SuccessCode && needsData && !envelope.Has("data"))) {
        Console::Error("the reply to {} is not an envelope", path);
        return std::nullopt;
    }
    if (code != SuccessCode) {
        Console::Error("<color=red>后端报错</color>   协议:{}   报错内容:{} ", path, text);
        TipHandle::ShowSmallTip(envelope["msg"].AsText());
        return std::nullopt;
    }
    Console::Info("接收协议:{}  数据内容:{}", path, ReplyCarriesToken(path) ? "" : text);
    return envelope["data"].AsText();
}

void ReportNetworkFailure(const std::string& path, const std::string& reason) {
    Console::Error("连接失败:{}", path);
    Console::Warning("{}", reason);
    SDKManager::ShowNetworkFailure();
}

}  // namespace

void SDKManager::Send(std::string url, Form form, ReplyHandler callback, Action onFailure) {
    _sendQueue.push_back({std::move(url), std::move(form), std::move(callback), std::move(onFailure)});
    SendNext();
}

void SDKManager::SendNext() {
    if (_isBusy || _sendQueue.empty()) return;
    SendData call = std::move(_sendQueue.front());
    _sendQueue.pop_front();

    // Added only now, because a login may have been answered while the call waited.
    if (!call.Entries.Has("token")) call.Entries.Add(TokenEntry());
    Console::Info("发送协议:{}  数据内容:{}", call.Url, call.Entries.ToLogText());
    // The call is copied into the closure because it has to outlive this function. The handle is
    // tested because the manager may be gone when the reply comes.
    Http::Instance().Send(SignedPost(call.Url, call.Entries), [self = Handle(this), call](const HttpReply& reply) {
        if (self) self->OnReply(call, reply);
    });
    _isBusy = true;
}

void SDKManager::OnReply(const SendData& call, const HttpReply& reply) {
    Guard("the reply to " + call.Url, [&] {
        if (!reply.Succeeded) {
            ReportNetworkFailure(call.Url, reply.Text);
        } else if (const auto data = OpenEnvelope(call.Url, reply.Text, call.Callback != nullptr)) {
            // Once the player has chosen to quit, the screens that a handler would change are on their way out.
            if (call.Callback && !Engine::IsQuitting()) call.Callback(*data);
            // Leaves only the lambda, so the flag is still cleared below. A failed or refused call
            // falls through to OnFailure instead.
            return;
        }
        if (call.OnFailure) call.OnFailure();
    });
    // Cleared after the handlers, so a Send made by one of them only queues: with B waiting, a C
    // sent from A's handler goes out after B.
    _isBusy = false;
    // Without a network the other calls would only be lost too, so they wait for the next Send.
    if (reply.Succeeded) SendNext();
}

void SDKManager::SendGet(const std::string& url, const Form& form, Action callback) {
    if (_isBusy) return;
    const HttpRequest request{.Url = form.AppendQueryTo(url), .CaFile = Settings::Instance().CaFile};
    Http::Instance().Send(request, [path = request.Path(), callback = std::move(callback)](const HttpReply& reply) {
        if (!reply.Succeeded) return ReportNetworkFailure(path, reply.Text);
        Console::Info("Response: {}", reply.Text);
        const Json answer = Json::Parse(reply.Text);
        // This envelope has its result in errno instead of code, but 1 is success here too.
        if (answer["errno"].AsLong() != SuccessCode) return TipHandle::ShowSmallTip(answer["msg"].AsText());
        if (callback) callback();
    });
}

void SDKManager::ShowNetworkFailure() {
    TipHandle::ShowEnterTip("", "网络连接失败，请查询当前网络连接", Engine::Quit, false);
}

// Before the first login the entry is present with a null value, not left out.
Form::Entry SDKManager::TokenEntry() const { return {"token", Token ? Form::Value(*Token) : nullptr}; }

std::string SDKManager::GetUrl(std::string_view path) { return Settings::Instance().Api + std::string(path); }

void SDKManager::Log(std::string_view log) { Console::Error("{}", log); }
