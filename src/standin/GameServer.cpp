/*
 * Answers API requests against the store, one at a time under a mutex. A request is checked for
 * its signature, path, form and time, then passed to its route's handler inside a store
 * transaction. Whatever the handler returns or throws becomes a reply envelope, so callers of
 * Answer get a code rather than a handler's exception.
 */
#include "standin/GameServer.h"

#include <cstdlib>
#include <ctime>

#include "engine/core/Console.h"
#include "engine/core/Md5.h"
#include "engine/core/Text.h"
#include "standin/Routes.h"
#include "standin/features/Entry.h"
#include "standin/rules/Refusal.h"

namespace standin {
namespace {

/// How far a request's time may be from ours. A signed request that was caught on the way is good for no longer.
constexpr Time LargestClockGap = 5 * Minute;

// The code is 1 for success, 0 for a refusal whose text the player may read, and -1 for an
// internal error.
Json Envelope(int code, std::string_view message, const Json& data = Json::Object()) {
    return Json::Object({{"code", code}, {"msg", message}, {"data", data}});
}

Json Call(AccountHandler handler, const accounts::Visit& visit, const Form& form) { return handler(visit, form); }

// Chosen by the handler's type. The role is brought up to the present before the handler sees it,
// and a handler that throws skips the save.
Json Call(RoleHandler handler, const accounts::Visit& visit, const Form& form) {
    Role role = accounts::CurrentRole(visit.Records, accounts::Caller(visit.Records, form));
    entry::CatchUp(role, visit.Now);
    const Json data = handler(role, form);
    visit.Records.Save(role);
    return data;
}

}  // namespace

GameServer::GameServer(ServerOptions options, const std::filesystem::path& database)
    : _options(std::move(options)), _store(database) {}

Json GameServer::Answer(const Request& request) {
    const std::scoped_lock lock(_mutex);
    try {
        Json data;
        // Exceptions pass through Transact before they are caught here, so the transaction sees
        // the failure first.
        _store.Transact([&] { data = Serve(request); });
        return Envelope(1, "", data);
    } catch (const Refusal& refusal) {
        return Envelope(0, refusal.what());
    } catch (const std::exception& error) {
        Console::Error("standin: {} failed: {}", request.Path, error.what());
        return Envelope(-1, "服务器内部错误");
    }
}

// Considers just the role on the account's current server. The id is compared as text, so "07"
// does not match role 7.
std::optional<std::string> GameServer::NameOf(const std::string& token, const std::string& roleId) {
    const std::scoped_lock lock(_mutex);
    const auto account = _store.AccountByToken(token);
    const auto role = account ? _store.RoleOf(account->Id, account->Server) : std::nullopt;
    if (!role || std::to_string(role->Id) != roleId) return std::nullopt;
    return role->Name;
}

Json GameServer::Serve(const Request& request) {
    // Signed over the body and time exactly as sent, and checked before either is parsed.
    Require(request.Sign == Md5(request.Body + request.TimeText + _options.Key), "签名错误");
    const auto route = Routes().find(request.Path);
    Require(route != Routes().end(), "接口不存在");
    const Json fields = Json::Parse(request.Body);
    Require(fields.IsObject(), "请求格式错误");
    const accounts::Visit visit{_options, _store, TimeOf(request)};
    return std::visit([&](auto handler) { return Call(handler, visit, Form(fields)); }, route->second);
}

Time GameServer::TimeOf(const Request& request) const {
    const auto claimed = ParseNumber<uint32_t>(request.TimeText);
    Require(claimed.has_value(), "时间错误");
    // The claimed time is taken as it is, without the gap check.
    if (_options.ClientClock) return *claimed;
    const Time now = std::time(nullptr);
    // The claim may lie ahead or behind, and a gap of exactly the limit passes. The handlers get
    // our own time, not the claimed one.
    Require(std::abs(now - Time{*claimed}) <= LargestClockGap, "时间错误");
    return now;
}

}  // namespace standin
