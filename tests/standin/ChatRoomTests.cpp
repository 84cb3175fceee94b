/*
 * Talks to a ChatServer over real loopback sockets. A frame is two 32-bit numbers, a length and a
 * code, followed by a JSON body; Talker writes and reads such frames, and Doorman decides for the
 * server which token may speak and under what name.
 */
#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include <array>
#include <optional>
#include <string>

#include "engine/core/Json.h"
#include "standin/host/ChatServer.h"

namespace standin {
namespace {

enum { Closed, Login, Chat, Heart };

struct Frame {
    int Code = Closed;
    std::string Body;
};

class Talker {
public:
    // Logs in at once, so the server's first answer is the reply to the login and has to be heard
    // before any chat line.
    Talker(const ChatServer& server, std::string roleId, const std::string& token = "good") : _roleId(std::move(roleId)) {
        _socket.connect({asio::ip::address_v4::loopback(), static_cast<uint16_t>(server.Port())});
        Say(Login, "", token);
    }

    void Say(int32_t code, const std::string& line, const std::string& token = "good") {
        const auto body = Json::Object({{"name", "冒充"}, {"content", line}, {"token", token}, {"role_id", _roleId}}).Dump();
        // The length counts the code as well as the body: a body of 100 bytes is announced as 104.
        // Hear takes the 4 off again.
        const int32_t head[] = {static_cast<int32_t>(body.size() + 4), code};
        asio::write(_socket, std::array<asio::const_buffer, 2>{asio::buffer(head), asio::buffer(body)});
    }

    // Waits until a whole header has come. A connection that ends before that gives the default
    // frame, whose code is Closed.
    Frame Hear() {
        int32_t head[2];
        std::error_code error;
        asio::read(_socket, asio::buffer(head), error);
        if (error) return {};
        std::string body(head[0] - 4, '\0');
        asio::read(_socket, asio::buffer(body));
        return {head[1], body};
    }

private:
    std::string _roleId;
    asio::io_context _io;
    asio::ip::tcp::socket _socket{_io};
};

std::optional<std::string> Doorman(const std::string& token, const std::string& roleId) {
    return token == "good" ? std::optional("玩家" + roleId) : std::nullopt;
}

TEST(ChatRoom, RelaysLinesToEveryMemberUnderTheRealNameAndWithoutTheToken) {
    const ChatServer server(Doorman);
    Talker ann(server, "1"), bob(server, "2"), intruder(server, "3", "bad");
    EXPECT_EQ(ann.Hear().Code, Login);
    EXPECT_EQ(bob.Hear().Code, Login);
    EXPECT_EQ(intruder.Hear().Code, Closed);

    // The line with the stale token goes first, so if it were relayed, the first Hear below would
    // get it instead of the greeting.
    ann.Say(Chat, "dropped", "stale");
    ann.Say(Chat, "你好");
    for (Talker* member : {&ann, &bob}) EXPECT_EQ(member->Hear().Body, R"({"name":"玩家1","content":"你好","role_id":"1"})");
}

TEST(ChatRoom, CutsALongLineToFitTheClientsBuffer) {
    const ChatServer server(Doorman);
    Talker ann(server, "1");
    ann.Hear();
    std::string line;
    // Each round adds a three-byte character and a quote that JSON escapes to two bytes, 3000
    // bytes in all. A cut in the wrong place would split one of them, and the text would no longer
    // be a beginning of the line.
    for (int i = 0; i < 600; ++i) line += "苔\"";
    ann.Say(Chat, line);
    const std::string body = ann.Hear().Body;
    EXPECT_TRUE(body.size() > 1000 && body.size() <= 1016) << body.size();
    EXPECT_TRUE(line.starts_with(Json::Parse(body)["content"].AsText()));
}

TEST(ChatRoom, SendsHeartFrames) {
    const ChatServer server(Doorman, std::chrono::milliseconds(5));
    Talker ann(server, "1");
    ann.Hear();
    EXPECT_EQ(ann.Hear().Code, Heart);
}

}  // namespace
}  // namespace standin
