#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>

#include "app/Settings.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/net/MainThreadQueue.h"
#include "net/SDKManager.h"
#include "net/chat/MessageHandle.h"
#include "net/chat/SocketManager.h"

namespace {

using namespace std::string_literals;
using Protocol::ActionCode;
using testing::ElementsAre;
using testing::HasSubstr;

std::string Frame(ActionCode code, const std::string& body) { return MessageHandle::Pack(code, body); }

std::string Line(const char* content, const char* roleId) {
    return Frame(ActionCode::Chat, Json::Object({{"name", "小枫"}, {"content", content}, {"role_id", roleId}}).Dump());
}

TEST(ChatFrames, AreALengthACodeAndABody) { EXPECT_EQ(Frame(ActionCode::Heart, "ping"), "\x08\0\0\0\x03\0\0\0ping"s); }

TEST(ChatFrames, SurviveAnyCuttingOfTheStreamAndOnlyOversizedOnesAreSkipped) {
    const std::string largest(1016, 'a');
    // Its body looks like frames, which would surface if too little were skipped.
    const std::string oversized = Frame(ActionCode::Chat, std::string(1017, 'b')) +
                                  Frame(ActionCode::Chat, std::string(5000, 'c') + Frame(ActionCode::Chat, "inner"));
    const std::string stream =
        Frame(ActionCode::Login, "") + Frame(ActionCode::Chat, largest) + oversized + Frame(ActionCode::Heart, "last");
    for (const size_t piece : {1u, 3u, 8u, 1000u, 100000u}) {
        MessageHandle reader;
        std::vector<std::string> bodies;
        for (size_t at = 0; at < stream.size(); at += piece) {
            ASSERT_TRUE(reader.Read(stream.substr(at, piece), [&](ActionCode, auto& body) { bodies.push_back(body); }));
        }
        EXPECT_THAT(bodies, ElementsAre("", largest, "last")) << "in pieces of " << piece;
    }
}

TEST(ChatFrames, AFloodOfOversizedFramesTakesAFewLinesOfTheLog) {
    std::vector<std::string> log;
    Console::Redirect([&](Console::Level, std::string_view line) { log.emplace_back(line); });
    const std::string oversized = Frame(ActionCode::Chat, std::string(2000, 'x'));
    MessageHandle reader;
    int heard = 0;
    for (int i = 0; i < 5000; ++i) reader.Read(oversized, [&](ActionCode, auto&) { ++heard; });
    reader.Read(Frame(ActionCode::Heart, "still here"), [&](ActionCode, auto&) { ++heard; });
    Console::Redirect({});

    EXPECT_EQ(heard, 1);
    ASSERT_EQ(log.size(), 13u);
    EXPECT_EQ(log.front(), "[ReceiveCB]:skipping a frame of 2008 bytes, 1 skipped so far");
    EXPECT_THAT(log.back(), HasSubstr("4096 skipped so far"));
}

TEST(ChatFrames, AnImpossibleLengthEndsReading) {
    for (const std::string& head : {"\x03\0\0\0"s, "\0\0\0\0"s, "\xff\xff\xff\xff"s, "\0\0\0\x80"s}) {
        EXPECT_FALSE(MessageHandle().Read(head + Line("lost", "1"), [](ActionCode, auto&) { ADD_FAILURE(); }));
    }
}

// The test plays the chat server, on a real socket.
class Chat : public testing::Test {
protected:
    Chat() {
        Console::Redirect([this](Console::Level, std::string_view line) { _log += std::string(line) + '\n'; });
        Settings::Instance().ChatHost = "127.0.0.1";
        Settings::Instance().ChatPort = Door.local_endpoint().port();
        SDKManager::Instance().Token = "secret-token";
        SDKManager::Instance().RoleId = "7";
        GameDataManager::Instance().PlayerName = "旅人";
    }

    ~Chat() override {
        Singletons::DestroyAll();
        Console::Redirect({});
    }

    void Connect() {
        SocketManager::Instance().RegistChatCallback([this](E_ChatType, bool isOwner, auto& name, auto& content) {
            Heard.push_back((isOwner ? "me" : name) + ':' + content);
        });
        Door.accept(Peer);
        ExpectFrame(ActionCode::Login, R"({"token":"secret-token","role_id":"7"})");
    }

    void Say(const std::string& bytes) { asio::write(Peer, asio::buffer(bytes)); }

    std::string Receive(size_t count) {
        std::string bytes(count, '\0');
        asio::read(Peer, asio::buffer(bytes));
        return bytes;
    }

    void ExpectFrame(ActionCode code, const std::string& body) {
        EXPECT_EQ(Receive(body.size() + 8), Frame(code, body));
    }

    std::string CloseAndReadLog() {
        SocketManager::Instance().Close();
        return _log;
    }

    asio::io_context Io;
    asio::ip::tcp::acceptor Door{Io, {asio::ip::address_v4::loopback(), 0}};
    asio::ip::tcp::socket Peer{Io};
    std::vector<std::string> Heard;

private:
    std::string _log;
};

TEST_F(Chat, DeliversGoodLinesOnTheMainThreadPastBadFramesAndEchoesHearts) {
    Connect();
    Say(Line("one", "8") + Frame(ActionCode::Chat, "\xff{not json") + Frame(ActionCode::Chat, R"({"name":"x"})") +
        Frame(ActionCode{7}, "?") + Line("two", "7") + Frame(ActionCode::Heart, "\xfe\0!"s));
    ExpectFrame(ActionCode::Heart, "\xfe\0!"s);

    EXPECT_THAT(Heard, ElementsAre());
    MainThreadQueue::Instance().Drain();
    EXPECT_THAT(Heard, ElementsAre("小枫:one", "me:two"));
    EXPECT_THAT(CloseAndReadLog(), HasSubstr("无法得到ActionCode[7]对应的Request类"));
}

TEST_F(Chat, LinesKeepTheirOrderWhileTheMainThreadTakesThemIn) {
    constexpr int Lines = 300;
    Connect();
    std::string stream;
    for (int i = 0; i < Lines; ++i) stream += Line(std::to_string(i).c_str(), "8");
    Say(stream);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Heard.size() < Lines && std::chrono::steady_clock::now() < deadline) MainThreadQueue::Instance().Drain();

    ASSERT_EQ(Heard.size(), Lines);
    for (int i = 0; i < Lines; ++i) EXPECT_EQ(Heard[i], "小枫:" + std::to_string(i));
}

TEST_F(Chat, LinesAndHeartEchoesNeverInterleaveAndTheTokenIsNotLogged) {
    constexpr int Rounds = 200;
    const std::string heart = Frame(ActionCode::Heart, "ping");
    const std::string body = R"({"name":"旅人","content":"你好","token":"secret-token","role_id":"7"})";
    Connect();
    for (int i = 0; i < Rounds; ++i) {
        Say(heart);
        SocketManager::Instance().SentChatData("你好");
    }

    std::map<std::string, int> received;
    MessageHandle().Read(Receive(Rounds * (heart.size() + body.size() + 8)),
                         [&](ActionCode, auto& one) { ++received[one]; });
    EXPECT_THAT(received, ElementsAre(std::pair("ping", Rounds), std::pair(body, Rounds)));
    EXPECT_THAT(CloseAndReadLog(), testing::AllOf(HasSubstr("你好"), testing::Not(HasSubstr("secret-token"))));
}

TEST_F(Chat, SendsAreDroppedAfterTheServerHangsUp) {
    Connect();
    Peer.close();
    for (int i = 0; i < 100; ++i) SocketManager::Instance().SentChatData("anyone?");
    EXPECT_THAT(CloseAndReadLog(), HasSubstr("the Chat frame was not sent"));
}

TEST_F(Chat, SendsAreDroppedWhenTheConnectFailed) {
    Door.close();
    SocketManager::Instance().SentChatData("anyone?");
    EXPECT_THAT(CloseAndReadLog(),
                testing::AllOf(HasSubstr("无法连接到服务器端"), HasSubstr("the Chat frame was not sent")));
}

}  // namespace
