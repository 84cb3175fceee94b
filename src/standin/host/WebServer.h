#pragma once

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
    WebServer(GameServer& game, const Certificate& certificate);
    ~WebServer();

    int Port() const { return _port; }

private:
    std::unique_ptr<httplib::SSLServer> _server;
    int _port = 0;
    std::thread _listener;
};

}  // namespace standin
