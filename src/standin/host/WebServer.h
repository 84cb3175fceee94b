#pragma once

#include <chrono>
#include <memory>
#include <thread>

namespace httplib {
class SSLServer;
}

namespace standin {

class GameServer;
struct Certificate;

/// Serves the game's API and the agreement pages over HTTPS on a free loopback port, for as long as it lives.
class WebServer {
public:
    /// How long a connection may keep it waiting for each step of a handshake, a request or a reply. The client shakes
    /// hands and reads only between its frames, and on a loaded machine its first frames take seconds.
    static constexpr std::chrono::seconds Patience{10};

    WebServer(GameServer& game, const Certificate& certificate, std::chrono::seconds patience = Patience);
    ~WebServer();

    int Port() const { return _port; }

private:
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
    std::thread _listener;
};

}  // namespace standin
