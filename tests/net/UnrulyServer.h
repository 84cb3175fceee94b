#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "drive/TemporaryFolder.h"

namespace httplib {
class SSLServer;
}

// A game or chat server on loopback that misbehaves in one way, for as long as it lives. The game server's
// certificate is genuine.
class UnrulyServer {
public:
    enum class Way {
        Silent,    // takes connections and never says a word, not even to finish the handshake
        Mute,      // reads each request and never answers it
        Slow,      // answers, but a byte at a time, over a few seconds
        Trickle,   // answers a byte at a time without end, never so slowly that it seems to stall
        Endless,   // answers without end
        Garbage,   // answers with text that is no envelope
        Refusing,  // answers every request with a refusal
        Flooding,  // a chat server, and no game server: sends heart frames as fast as it can and never reads
    };

    static std::string NameOf(Way way);

    explicit UnrulyServer(Way way);
    ~UnrulyServer();
    UnrulyServer(const UnrulyServer&) = delete;
    UnrulyServer& operator=(const UnrulyServer&) = delete;

    std::string Api() const { return "https://127.0.0.1:" + std::to_string(_port); }
    std::filesystem::path CaFile() const { return _folder.Path / "ca.pem"; }
    // A client's settings for this server, and for a flooding one as its chat server.
    std::filesystem::path SettingsFile() const { return _folder.Path / "settings.json"; }
    int Port() const { return _port; }

    // What each slow reply says, one byte every SlowByteSeconds.
    static constexpr const char* SlowReply = R"({"code":1,"msg":"","data":{}})";
    static constexpr double SlowByteSeconds = 0.1;
    static constexpr double TrickleByteSeconds = 0.25;

private:
    void Serve(Way way);
    void Flood();

    TemporaryFolder _folder;
    std::unique_ptr<httplib::SSLServer> _server;
    // The silent way's socket, which nobody ever accepts from, or the flooding one's.
    int _socket = -1;
    int _port = 0;
    std::atomic<bool> _isStopping = false;
    std::thread _listener;
};
