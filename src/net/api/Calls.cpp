/*
 * Folds a request's list of handlers into the single one that the transport takes, and adapts
 * functions that read JSON, or nothing at all, to that handler's type.
 */
#include "net/api/Calls.h"

#include <utility>

#include "engine/core/Guard.h"
#include "framework/ActionManager.h"
#include "net/SDKManager.h"

namespace {

ReplyHandler Chain(const std::string& path, std::vector<ReplyHandler> handlers) {
    // With no handler left the result is null, not an empty loop, because the transport insists on
    // data in a successful reply only when the call has a callback.
    std::erase(handlers, nullptr);
    if (handlers.empty()) return nullptr;
    return [where = "the reply to " + path, handlers = std::move(handlers)](const std::string& data) {
        for (const ReplyHandler& handler : handlers) Guard(where, [&] { handler(data); });
    };
}

}  // namespace

void Post(std::string path, Form form, std::vector<ReplyHandler> chain, Action onFailure) {
    ReplyHandler handler = Chain(path, std::move(chain));
    SDKManager::Instance().Send(std::move(path), std::move(form), std::move(handler), std::move(onFailure));
}

ReplyHandler Own(std::function<void(const Json& reply)> handler) {
    // The text is parsed anew for each such handler, so two of them in one chain share no Json.
    return [handler = std::move(handler)](const std::string& data) { handler(Json::Parse(data)); };
}

ReplyHandler Then(Action action) {
    return [action = std::move(action)](const std::string&) { action(); };
}

Form::Entry TokenFirst() { return SDKManager::Instance().TokenEntry(); }

void Raise(std::string_view event, const Args& args) { ActionManager::Instance().Invoke(event, args); }
