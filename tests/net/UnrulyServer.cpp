/*
 * Runs a loopback server that fails its client in one chosen way. The constructor writes a new
 * certificate, then opens either a bare socket or an HTTPS server with the handlers that Serve
 * registers, and writes the client's settings last, once the port is known. A listener thread runs
 * Flood or the HTTPS loop; the silent way has none. The endless loops and replies watch
 * _isStopping, which the destructor sets before it waits for the thread.
 */
#include "net/UnrulyServer.h"

#include <httplib.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <stdexcept>
#include <string_view>

#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "standin/host/Secrets.h"

namespace {

// The data string is left open, so spaces can follow for ever and the reply is still the beginning
// of a valid envelope.
constexpr std::string_view Envelope = R"({"code":1,"msg":"","data":")";

int ListenOnLoopback() {
    const int listening = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose a free port, which PortOf then reads back.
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

// True once the socket is ready for `events`; false after a short while, so that the caller can see to stopping.
bool AwaitReady(int socket, short events) {
    pollfd ready{.fd = socket, .events = events, .revents = 0};
    // An error or a hang-up on the socket also counts as ready, so the accept or send that follows
    // gets to report it. The wait is 50 milliseconds.
    return poll(&ready, 1, 50) > 0;
}

// Heart frames with the longest body that a client takes, so that few of them fill its buffers.
std::string HeartFrames() {
    constexpr std::int32_t Heart = 3, BodySize = 1000;
    std::string frame;
    // The length counts the four bytes of the type as well as the body: 1000 + 4 = 1004.
    for (const std::int32_t field : {BodySize + 4, Heart}) {
        // Lowest byte first, so 1004 goes out as EC 03 00 00. A frame is 4 + 4 + 1000 = 1008
        // bytes, and the 64 of them make 64512.
        for (int shift = 0; shift < 32; shift += 8) frame += static_cast<char>(field >> shift);
    }
    frame.append(BodySize, '~');
    std::string frames;
    for (int i = 0; i < 64; ++i) frames += frame;
    return frames;
}

}  // namespace

std::string UnrulyServer::NameOf(Way way) {
    // Indexed by the value of the enum, so the names must keep its order, and a new way needs its
    // name at the same place.
    constexpr const char* Names[] = {"Silent", "Mute", "Slow", "Trickle", "Endless", "Garbage", "Refusing", "Flooding"};
    return Names[static_cast<int>(way)];
}

UnrulyServer::UnrulyServer(Way way) {
    const standin::Certificate certificate;
    WriteFileAtomically(CaFile(), certificate.Pem());
    if (way == Way::Silent || way == Way::Flooding) {
        // Nobody accepts from the silent way's socket: the system completes the connection by itself, and the
        // handshake never begins.
        _socket = ListenOnLoopback();
        _port = PortOf(_socket);
        // The thread starts only after _socket is set, since Flood reads it without a lock.
        if (way == Way::Flooding) _listener = std::thread([this] { Flood(); });
    } else {
        _server = std::make_unique<httplib::SSLServer>(certificate.Signed.get(), certificate.Key.get());
        _server->set_keep_alive_timeout(1);  // stopping waits for idle connections to time out
        // The handlers are in place before the server listens, so no request can arrive ahead of
        // them.
        Serve(way);
        _port = _server->bind_to_any_port("127.0.0.1");
        if (_port < 0) throw std::runtime_error("cannot listen on the loopback address");
        // Binding apart from listening makes the port known before the thread starts. The wait
        // that follows keeps a quick destructor from calling stop before the loop runs, which
        // would leave join waiting for ever.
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
    // Set first, because a mute handler returns only when it sees this, and the listening thread
    // cannot end while a handler is still running.
    _isStopping = true;
    if (_server) _server->stop();
    if (_listener.joinable()) _listener.join();
    // Closed only after the join, as Flood may be polling the socket until then.
    if (_socket >= 0) close(_socket);
}

// One guest at a time, until it goes or this server stops.
void UnrulyServer::Flood() {
    const std::string frames = HeartFrames();
    while (!_isStopping) {
        if (!AwaitReady(_socket, POLLIN)) continue;
        const int guest = accept(_socket, nullptr, nullptr);
        if (guest < 0) continue;
        // What is left of the frames moves along with each partial send, so frames stay whole on
        // the wire: after 40000 of the 64512 bytes, the next send begins with the remaining 24512.
        for (std::string_view rest = frames; !_isStopping;) {
            if (!AwaitReady(guest, POLLOUT)) continue;
            // MSG_NOSIGNAL turns a vanished guest into an error instead of a signal that would end
            // the process. MSG_DONTWAIT keeps a guest that reads nothing from blocking this
            // thread, which must still notice _isStopping.
            const ssize_t sent = send(guest, rest.data(), rest.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
            if (sent < 0 && errno != EAGAIN && errno != EINTR) break;
            // A send to be tried again returned -1, which must count as 0 here: as an unsigned
            // size it would be enormous.
            rest.remove_prefix(std::max<ssize_t>(sent, 0));
            if (rest.empty()) rest = frames;
        }
        close(guest);
    }
}

void UnrulyServer::Serve(Way way) {
    using httplib::DataSink, httplib::Request, httplib::Response;
    const auto pause = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    switch (way) {
        // The constructor makes no _server for these two and does not call Serve for them.
        case Way::Silent:
        case Way::Flooding: break;
        case Way::Mute:
            // Returning would send a response, so the handler stays inside until the server stops.
            _server->Post(".*", [this, pause](const Request&, Response&) {
                while (!_isStopping) pause(0.01);
            });
            break;
        case Way::Slow:
            _server->Post(".*", [this, pause](const Request&, Response& response) {
                // The provider runs after this handler has returned, hence the copies of what it
                // captures.
                response.set_chunked_content_provider("application/json", [=, this](size_t, DataSink& sink) {
                    // One call writes the whole reply: 29 bytes at 0.1 seconds each take about 2.9
                    // seconds. Only done then ends the body.
                    for (const char* byte = SlowReply; *byte != '\0' && !_isStopping; ++byte) {
                        pause(SlowByteSeconds);
                        if (!sink.write(byte, 1)) return false;
                    }
                    sink.done();
                    return true;
                });
            });
            break;
        case Way::Trickle:
            _server->Post(".*", [this, pause](const Request&, Response& response) {
                // Writes one byte per call and never calls done, so it is called again and again.
                // Spaces after the brace are valid JSON so far, and four bytes a second keep the
                // transfer from looking stalled.
                response.set_chunked_content_provider("application/json", [=, this](size_t offset, DataSink& sink) {
                    pause(TrickleByteSeconds);
                    return !_isStopping && sink.write(offset == 0 ? "{" : " ", 1);
                });
            });
            break;
        case Way::Endless:
            _server->Post(".*", [this](const Request&, Response& response) {
                response.set_chunked_content_provider("application/json", [this](size_t offset, DataSink& sink) {
                    // Blocks of 65536 bytes, built once and shared by all requests, so that a
                    // client's size limit is soon reached.
                    static const std::string spaces(64 << 10, ' ');
                    const std::string_view chunk = offset == 0 ? Envelope : spaces;
                    return !_isStopping && sink.write(chunk.data(), chunk.size());
                });
            });
            break;
        case Way::Garbage:
            // The status stays 200 whatever the text says, so a client can tell only from the
            // body.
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
