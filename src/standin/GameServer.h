#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "standin/ServerOptions.h"
#include "standin/host/Store.h"

namespace standin {

struct Request {
    std::string Path;
    std::string Body;
    std::string TimeText;
    std::string Sign;
};

/// The game's web API without the web. Any thread may call; requests are served one at a time.
class GameServer {
public:
    GameServer(ServerOptions options, const std::filesystem::path& database);

    /// The reply's envelope. A request that fails changes nothing.
    Json Answer(const Request& request);
    /// The name of the role, if the token is that of its owner.
    std::optional<std::string> NameOf(const std::string& token, const std::string& roleId);

private:
    Json Serve(const Request& request);
    Time TimeOf(const Request& request) const;

    const ServerOptions _options;
    std::mutex _mutex;
    Store _store;
};

}  // namespace standin
