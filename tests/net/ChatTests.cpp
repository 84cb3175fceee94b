/*
 * Tests the chat client at two levels. The frame tests feed bytes straight to the reader, cut in
 * different ways, oversized or with impossible lengths. The fixture's tests put a real socket on
 * the local machine and play the server: settings and role are filled in first, then the first use
 * of the socket manager connects and logs in. A receiving thread reads frames, answers hearts and
 * queues chat lines, which reach the callback only when the main thread drains its queue. Log
 * lines come from both threads, so the fixture guards them with a lock.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/read.hpp>
#include <asio/write.hpp>
#include <chrono>
#include <mutex>
#include <optional>
#include <thread>

#include "app/Settings.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/net/MainThreadQueue.h"
#include "net/SDKManager.h"
#include "net/UnrulyServer.h"
#include "net/chat/ClientManage.h"
#include "net/chat/MessageHandle.h"
#include "net/chat/SocketManager.h"

namespace {

using namespace std::string_literals;
using Protocol::ActionCode;
using testing::ElementsAre;
using testing::HasSubstr;
using RealClock = std::chrono::steady_clock;

double SecondsSince(RealClock::time_point start) {
    return std::chrono::duration<double>(RealClock::now() - start).count();
}

std::string Frame(ActionCode code, const std::string& body) { return MessageHandle::Pack(code, body); }

size_t Occurrences(std::string_view text, std::string_view word) {
    size_t count = 0;
    // Continues behind each match, so overlapping ones count once. The word must not be empty, or
    // the search would not move on.
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + word.size())) ++count;
    return count;
}

// A role id of "7" marks the line as the player's own, since the fixture logs in with it; "8" is
// somebody else.
std::string Line(const char* content, const char* roleId) {
    return Frame(ActionCode::Chat, Json::Object({{"name", "小枫"}, {"content", content}, {"role_id", roleId}}).Dump());
}

// The length is little-endian and covers the code and the body but not itself: 4 + 4 = 8. The s
// suffix keeps the zero bytes in the expected string.
TEST(ChatFrames, AreALengthACodeAndABody) { EXPECT_EQ(Frame(ActionCode::Heart, "ping"), "\x08\0\0\0\x03\0\0\0ping"s); }

TEST(ChatFrames, SurviveAnyCuttingOfTheStreamAndOnlyOversizedOnesAreSkipped) {
    // With its 8 bytes of header this makes a frame of 1024 bytes, the largest accepted. One more
    // byte in the body is already too many.
    const std::string largest(1016, 'a');
    // Its body looks like frames, which would surface if too little were skipped.
    const std::string oversized = Frame(ActionCode::Chat, std::string(1017, 'b')) +
                                  Frame(ActionCode::Chat, std::string(5000, 'c') + Frame(ActionCode::Chat, "inner"));
    const std::string stream =
        Frame(ActionCode::Login, "") + Frame(ActionCode::Chat, largest) + oversized + Frame(ActionCode::Heart, "last");
    // Pieces of 1 and 3 bytes cut through lengths and codes, 8 is exactly a header, 1000 cuts
    // through bodies, and the last size hands over the whole stream at once.
    for (const size_t piece : {1u, 3u, 8u, 1000u, 100000u}) {
        MessageHandle reader;
        std::vector<std::string> bodies;
        for (size_t at = 0; at < stream.size(); at += piece) {
            // Read must keep returning true, because a frame that is merely too large does not end
            // the stream.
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
    // A line is written at 1, 2, 4 and so on up to 4096 skipped frames, which makes 13; the next
    // would come at 8192, beyond the 5000 sent. The size in the first line is 2000 plus 8 bytes of
    // header.
    ASSERT_EQ(log.size(), 13u);
    EXPECT_EQ(log.front(), "[ReceiveCB]:skipping a frame of 2008 bytes, 1 skipped so far");
    EXPECT_THAT(log.back(), HasSubstr("4096 skipped so far"));
}

TEST(ChatFrames, AnImpossibleLengthEndsReading) {
    // As signed little-endian numbers these are 3, too short for the 4 bytes of the code, then 0,
    // -1 and the smallest 32-bit value. The good line behind them must not be delivered, as the
    // start of the next frame can no longer be known.
    for (const std::string& head : {"\x03\0\0\0"s, "\0\0\0\0"s, "\xff\xff\xff\xff"s, "\0\0\0\x80"s}) {
        EXPECT_FALSE(MessageHandle().Read(head + Line("lost", "1"), [](ActionCode, auto&) { ADD_FAILURE(); }));
    }
}

// The test plays the chat server, on a real socket.
class Chat : public testing::Test {
protected:
    Chat() {
        Console::Redirect([this](Console::Level, std::string_view line) {
            // The receiving thread logs as well, so the lock is needed even though each test runs
            // on one thread.
            const std::scoped_lock lock(_logLock);
            // A flood of them would bury the rest.
            if (line.find("type:Heart") != std::string_view::npos) return void(++_heartLines);
            _log += std::string(line) + '\n';
        });
        Settings::Instance().ChatHost = "127.0.0.1";
        // The acceptor was bound to port 0, so the system picked a free one, which can be read
        // here because members are built before this body runs.
        Settings::Instance().ChatPort = Door.local_endpoint().port();
        SDKManager::Instance().Token = "secret-token";
        SDKManager::Instance().RoleId = "7";
        GameDataManager::Instance().PlayerName = "旅人";
    }

    ~Chat() override {
        // The singletons go first, since the client can log until it is closed and the redirected
        // function writes to members of this fixture. The limits are static and would carry over
        // into the next test.
        Singletons::DestroyAll();
        Console::Redirect({});
        ClientManage::Limits = _limitsBefore;
    }

    void Connect() {
        SocketManager::Instance().RegistChatCallback([this](E_ChatType, bool isOwner, auto& name, auto& content) {
            Heard.push_back((isOwner ? "me" : name) + ':' + content);
        });
        // Waits for the connection that the first use of the socket manager started. The login has
        // to be the first frame on it; reading it here leaves the stream clean for the test's own
        // frames.
        Door.accept(Peer);
        ExpectFrame(ActionCode::Login, R"({"token":"secret-token","role_id":"7"})");
    }

    void Say(const std::string& bytes) { asio::write(Peer, asio::buffer(bytes)); }

    std::string Receive(size_t count) {
        std::string bytes(count, '\0');
        // Blocks until exactly that many bytes have come, so ask for no more than the client is
        // going to send.
        asio::read(Peer, asio::buffer(bytes));
        return bytes;
    }

    void ExpectFrame(ActionCode code, const std::string& body) {
        EXPECT_EQ(Receive(body.size() + 8), Frame(code, body));
    }

    std::string CloseAndReadLog() {
        // Closing comes first, so that the log is read when the client is done with the
        // connection.
        SocketManager::Instance().Close();
        return Log();
    }

    // The lines that are not about heart frames.
    std::string Log() {
        const std::scoped_lock lock(_logLock);
        return _log;
    }

    size_t HeartLines() {
        const std::scoped_lock lock(_logLock);
        return _heartLines;
    }

    // Connects to a chat server that floods the client with heart frames and never reads.
    void ConnectToAFlood(std::chrono::milliseconds sendLimit) {
        // The limit and the port have to be set before the first use of the socket manager, which
        // connects on creation. The server stays in a member so that it lives as long as the test.
        ClientManage::Limits.Send = sendLimit;
        Settings::Instance().ChatPort = _flood.emplace(UnrulyServer::Way::Flooding).Port();
        SocketManager::Instance();
    }

    asio::io_context Io;
    // Declared after Io, like Peer, because both use it: members are built in this order and
    // destroyed in reverse.
    asio::ip::tcp::acceptor Door{Io, {asio::ip::address_v4::loopback(), 0}};
    asio::ip::tcp::socket Peer{Io};
    std::vector<std::string> Heard;

private:
    const ChatLimits _limitsBefore = ClientManage::Limits;
    std::optional<UnrulyServer> _flood;
    std::mutex _logLock;
    std::string _log;
    size_t _heartLines = 0;
};

TEST_F(Chat, DeliversGoodLinesOnTheMainThreadPastBadFramesAndEchoesHearts) {
    Connect();
    Say(Line("one", "8") + Frame(ActionCode::Chat, "\xff{not json") + Frame(ActionCode::Chat, R"({"name":"x"})") +
        Frame(ActionCode{7}, "?") + Line("two", "7") + Frame(ActionCode::Heart, "\xfe\0!"s));
    // Frames are handled in order, so this echo shows that the ones before it have been read. The
    // lines must still be unheard, as nothing has drained the queue yet.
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
    // Draining starts while the lines are still arriving. The deadline turns a lost line into a
    // failed size check instead of an endless loop.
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
        // This line is written from the test's thread while the receiving thread echoes hearts on
        // the same socket.
        SocketManager::Instance().SentChatData("你好");
    }

    std::map<std::string, int> received;
    // Reads the exact size of all 400 frames. Two writes mixed into each other would damage a
    // frame and leave other entries or counts in the map.
    MessageHandle().Read(Receive(Rounds * (heart.size() + body.size() + 8)),
                         [&](ActionCode, auto& one) { ++received[one]; });
    EXPECT_THAT(received, ElementsAre(std::pair("ping", Rounds), std::pair(body, Rounds)));
    EXPECT_THAT(CloseAndReadLog(), testing::AllOf(HasSubstr("你好"), testing::Not(HasSubstr("secret-token"))));
}

TEST_F(Chat, SendsAreDroppedAfterTheServerHangsUp) {
    Connect();
    Peer.close();
    // The first writes after a hang-up can still succeed, until the system learns that the other
    // end is gone, so one line would not be enough.
    for (int i = 0; i < 100; ++i) SocketManager::Instance().SentChatData("anyone?");
    EXPECT_THAT(CloseAndReadLog(), HasSubstr("the Chat frame was not sent"));
}

TEST_F(Chat, AServerThatStopsReadingIsLostByTheFirstSendThatRunsOutOfTimeAndLaterLinesGoNowhereAtOnce) {
    constexpr auto Limit = std::chrono::milliseconds(300);
    ConnectToAFlood(Limit);
    // The receiving thread's echoes fill the buffers, and then the lines wait behind the last one.
    double longest = 0;
    for (const auto deadline = RealClock::now() + std::chrono::seconds(20);
         Log().find("无法连接到服务器端") == std::string::npos && RealClock::now() < deadline;) {
        const auto start = RealClock::now();
        SocketManager::Instance().SentChatData("有人吗");
        longest = std::max(longest, SecondsSince(start));
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const size_t heartLines = HeartLines();
    const auto start = RealClock::now();
    // All ten together must take less than a single limit of 0.3 s, so not even one of them may
    // wait for the lost connection.
    for (int i = 0; i < 10; ++i) SocketManager::Instance().SentChatData("还在吗");
    const double after = SecondsSince(start);
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    // Allows the limit and half a second for scheduling, 0.8 s in all. A line that waited for the
    // echo's limit and then for its own in full would come close to that or pass it.
    EXPECT_LT(longest, std::chrono::duration<double>(Limit).count() + 0.5);
    EXPECT_LT(after, std::chrono::duration<double>(Limit).count()) << "a line waited for the limit";
    // What the receiving thread still held when the connection was lost, and nothing that came after.
    EXPECT_LT(HeartLines() - heartLines, 20u);
    const std::string log = CloseAndReadLog();
    EXPECT_EQ(Occurrences(log, "无法连接到服务器端"), 1u) << log.substr(0, 2000);
    EXPECT_THAT(log, HasSubstr("the Chat frame was not sent: "));
}

TEST_F(Chat, ClosingEndsAnEchoThatTheServerDoesNotTakeWithoutWaitingForItsLimit) {
    ConnectToAFlood(std::chrono::seconds(60));
    size_t heartLines = 0;
    // Two equal counts above zero, 200 ms apart, mean that echoing has come to a halt in a blocked
    // write. The search ends after 100 rounds, about 20 s.
    for (int i = 0; i < 100 && (heartLines == 0 || HeartLines() != heartLines); ++i) {
        heartLines = HeartLines();
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    ASSERT_GT(heartLines, 0u);
    const auto start = RealClock::now();
    SocketManager::Instance().Close();
    // The blocked echo could wait for 60 s, so a quick return shows that closing interrupts it.
    EXPECT_LT(SecondsSince(start), 1);
}

TEST_F(Chat, SendsAreDroppedWhenTheConnectFailed) {
    // Nobody listens on the port any more when the next line creates the socket manager, so its
    // connect fails and the chat line has nowhere to go.
    Door.close();
    SocketManager::Instance().SentChatData("anyone?");
    EXPECT_THAT(CloseAndReadLog(),
                testing::AllOf(HasSubstr("无法连接到服务器端"), HasSubstr("the Chat frame was not sent")));
}

}  // namespace
