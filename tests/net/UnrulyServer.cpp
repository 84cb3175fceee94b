#include "net/UnrulyServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "standin/host/Secrets.h"

namespace {

constexpr std::string_view Envelope = R"({"code":1,"msg":"","data":")";

int ListenWithoutAccepting() {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}, .sin_zero = {}};
    if (listening < 0 || bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listening, 16) != 0) {
        throw std::runtime_error("cannot listen on the loopback address");
    }
    return listening;
}

int PortOf(int socket) {
    sockaddr_in address{};
    socklen_t size = sizeof address;
    getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    return ntohs(address.sin_port);
}

}  // namespace

std::string UnrulyServer::NameOf(Way way) {
    constexpr const char* Names[] = {"Silent", "Mute", "Slow", "Endless", "Garbage", "Refusing"};
    return Names[static_cast<int>(way)];
}

UnrulyServer::UnrulyServer(Way way) {
    const standin::Certificate certificate;
    WriteFileAtomically(CaFile(), certificate.Pem());
    if (way == Way::Silent) {
        // The system completes the connection by itself; the handshake never begins.
        _socket = ListenWithoutAccepting();
        _port = PortOf(_socket);
    } else {
        _server = std::make_unique<httplib::SSLServer>(certificate.Signed.get(), certificate.Key.get());
        _server->set_keep_alive_timeout(1);  // stopping waits for idle connections to time out
        Serve(way);
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port < 0) throw std::runtime_error("cannot listen on the loopback address");
        _listener = std::thread([this] { _server->listen_after_bind(); });
        while (!_server->is_running()) std::this_thread::yield();
    }
    WriteFileAtomically(SettingsFile(), Json::Object({{"api", Api()},
                                                      {"key", "417"},
                                                      {"init_md5", "204816"},
                                                      {"ca_file", "ca.pem"},
                                                      {"chat_host", "127.0.0.1"},
                                                      {"chat_port", _port},
                                                      {"pages", Api() + "/pages"}})
                                            .Dump());
}

UnrulyServer::~UnrulyServer() {
    _isStopping = true;
    if (_socket >= 0) close(_socket);
    if (!_server) return;
    _server->stop();
    _listener.join();
}

void UnrulyServer::Serve(Way way) {
    using httplib::DataSink, httplib::Request, httplib::Response;
    const auto pause = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    switch (way) {
        case Way::Silent: break;
        case Way::Mute:
            _server->Post(".*", [this, pause](const Request&, Response&) {
                while (!_isStopping) pause(0.01);
            });
            break;
        case Way::Slow:
            _server->Post(".*", [this, pause](const Request&, Response& response) {
                response.set_chunked_content_provider("application/json", [=, this](size_t, DataSink& sink) {
                    for (const char* byte = SlowReply; *byte != '\0' && !_isStopping; ++byte) {
                        pause(SlowByteSeconds);
                        if (!sink.write(byte, 1)) return false;
                    }
                    sink.done();
                    return true;
                });
            });
            break;
        case Way::Endless:
            _server->Post(".*", [this](const Request&, Response& response) {
                response.set_chunked_content_provider("application/json", [this](size_t offset, DataSink& sink) {
                    static const std::string spaces(64 << 10, ' ');
                    const std::string_view chunk = offset == 0 ? Envelope : spaces;
                    return !_isStopping && sink.write(chunk.data(), chunk.size());
                });
            });
            break;
        case Way::Garbage:
            _server->Post(".*", [](const Request&, Response& response) {
                response.set_content("<html><body>502 Bad Gateway</body></html>", "text/html");
            });
            break;
        case Way::Refusing:
            _server->Post(".*", [](const Request&, Response& response) {
                response.set_content(R"({"code":0,"msg":"服务器维护中"})", "application/json");
            });
            break;
    }
}
