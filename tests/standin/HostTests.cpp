/*
 * Runs a WebServer with a certificate of its own on loopback and reaches it in three ways: with
 * httplib, with bare sockets that stay silent, and with the engine's own Http client. The
 * fixture's Server answers the requests, and its Folder holds the certificate file that the
 * clients check against.
 */
#include <arpa/inet.h>
#include <fmt/core.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "standin/Player.h"
#include "standin/host/Secrets.h"
#include "standin/host/WebServer.h"

namespace standin {
namespace {

using Web = Player;
using std::chrono::steady_clock;

/// A loopback connection that says no more than it is told to.
class Lurker {
public:
    explicit Lurker(int port) : _socket(socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(connect(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    }
    ~Lurker() { close(_socket); }
    // A copy would close the same descriptor a second time.
    Lurker(const Lurker&) = delete;
    Lurker& operator=(const Lurker&) = delete;

    void Say(std::string_view bytes) const { EXPECT_EQ(send(_socket, bytes.data(), bytes.size(), 0), bytes.size()); }

    /// Whether the other end hangs up within the time.
    bool HungUpWithin(std::chrono::seconds limit) const {
        // Limits how long recv may wait. An orderly close makes it return 0 and a reset fails with
        // ECONNRESET; if the time runs out it fails with another error, and the answer is false.
        const timeval patience{.tv_sec = limit.count(), .tv_usec = 0};
        setsockopt(_socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        char byte = 0;
        return recv(_socket, &byte, 1, 0) == 0 || errno == ECONNRESET;
    }

private:
    int _socket;
};

/// A client that trusts that certificate alone.
std::unique_ptr<httplib::SSLClient> Trusting(const Certificate& certificate, const std::filesystem::path& folder,
                                             int port) {
    const auto trusted = folder / "certificate.pem";
    // The server's certificate is itself the authority to check against, so a client meeting any
    // other certificate fails to connect.
    WriteFileAtomically(trusted, certificate.Pem());
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", port);
    client->set_ca_cert_path(trusted.c_str());
    return client;
}

TEST_F(Web, ServesTheApiAndThePagesUnderACertificateThatVerifies) {
    const Certificate certificate;
    const WebServer web(*Server, certificate);
    const auto client = Trusting(certificate, Folder, web.Port());

    const Request request = Signed("/game/init", R"({"md5":"204816"})");
    const httplib::Headers headers{{"Qv-Game-time", request.TimeText}, {"Qv-Game-Sign", request.Sign}};
    // The signature covers the path without its query, and the md5 that counts is the one in the
    // body.
    const auto accepted = client->Post("/game/init?md5=ignored", headers, request.Body, "application/json");
    ASSERT_TRUE(accepted);
    EXPECT_FALSE(Json::Parse(accepted->body)["data"]["notice"].Elements().empty());
    // Without the time and sign headers the request is refused, but the refusal is in the body and
    // the status remains 200.
    EXPECT_EQ(client->Post("/game/init", request.Body, "application/json")->status, 200)
        << "refusals are not HTTP errors";
    EXPECT_EQ(client->Get("/pages/privacy.html")->status, 200);
}

TEST_F(Web, ConnectionsThatSayNothingNeitherHoldUpTheOthersNorStay) {
    const Certificate certificate;
    const WebServer web(*Server, certificate, std::chrono::seconds(2));
    // A deque builds its elements in place and never moves them, which a Lurker, being neither
    // copyable nor movable, needs.
    std::deque<Lurker> lurkers;
    for (int count = 0; count < 40; ++count) lurkers.emplace_back(web.Port());
    lurkers.back().Say("\x16\x03\x01");  // the start of a handshake, and no more

    // The page must come within 1 s, less than the 2 s the server waits for silent connections. So
    // it has to be served while they are still open, not after they were dropped.
    const auto start = steady_clock::now();
    const auto page = Trusting(certificate, Folder, web.Port())->Get("/pages/privacy.html");
    ASSERT_TRUE(page);
    EXPECT_EQ(page->status, 200);
    EXPECT_LT(steady_clock::now() - start, std::chrono::seconds(1));
    // The server waits 2 s for a word; a loaded machine may take a while longer to hang up.
    EXPECT_TRUE(lurkers.front().HungUpWithin(std::chrono::seconds(4)));
    // A handshake that was begun and left gets no more patience than a connection that never said
    // a word.
    EXPECT_TRUE(lurkers.back().HungUpWithin(std::chrono::seconds(4)));
}

// The game's client takes each step of a handshake between two frames, and a loaded machine's first frames take seconds.
TEST_F(Web, WaitsOutAClientThatLeavesItsHandshakeForAFrameOfSeconds) {
    const Certificate certificate;
    // Uses the server's default patience, which has to outlast the 3 s pause below.
    const WebServer web(*Server, certificate);
    const auto trusted = Folder / "certificate.pem";
    WriteFileAtomically(trusted, certificate.Pem());
    Http client;
    std::optional<HttpReply> reply;
    client.Send({.Url = fmt::format("https://127.0.0.1:{}/pages/privacy.html", web.Port()), .CaFile = trusted},
                [&](const HttpReply& answer) { reply = answer; });
    // Polls once and then leaves the connection alone for 3 s, like a game stuck in one long
    // frame. Only after that does the loop carry the request to its end.
    client.Poll();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    while (!reply) {
        client.Wait(100);
        client.Poll();
    }
    EXPECT_TRUE(reply->Succeeded) << reply->Text;
}

}  // namespace
}  // namespace standin
