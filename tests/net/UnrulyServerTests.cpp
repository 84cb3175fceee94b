#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <mutex>
#include <optional>

#include "drive/Script.h"
#include "drive/StandinProcess.h"
#include "engine/Engine.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "net/UnrulyServer.h"
#include "net/chat/ClientManage.h"
#include "standin/GameServer.h"
#include "standin/host/Secrets.h"
#include "standin/host/WebServer.h"
#include "support/EngineTest.h"
#include "support/TestFile.h"

namespace {

using testing::HasSubstr;
using Way = UnrulyServer::Way;
using Seconds = std::chrono::duration<double>;

// Limits far below a phone's, so that real time runs out quickly. curl takes a second or two to see the speed of a
// reply that has just begun, and so needs that much more to tell a stall.
class LowLimits {
public:
    LowLimits() {
        Http::Limits = Low;
        ClientManage::Limits.Send = ChatSend;
    }
    ~LowLimits() {
        Http::Limits = _before;
        ClientManage::Limits = _chatBefore;
    }

    static constexpr HttpLimits Low{.Connect = std::chrono::milliseconds(300),
                                    .Stall = std::chrono::seconds(2),
                                    .Total = std::chrono::milliseconds(5000),
                                    .ReplyBytes = 1 << 20};
    static constexpr std::chrono::milliseconds ChatSend{300};

private:
    HttpLimits _before = Http::Limits;
    ChatLimits _chatBefore = ClientManage::Limits;
};

// curl counts its limits in whole milliseconds, on a clock of its own whose rate may differ from this one's a little,
// so it may give up just before this test's clock reaches a limit. A loaded machine may take a while longer to tell.
constexpr double Early = 0.05, Late = 3;

Seconds Since(std::chrono::steady_clock::time_point start) { return std::chrono::steady_clock::now() - start; }

class HttpAgainst : public EngineTest {
protected:
    // The reply to one request, and how long it took.
    std::pair<HttpReply, double> Ask(const UnrulyServer& server) {
        const auto start = std::chrono::steady_clock::now();
        HttpReply reply =
            Fetch({.Method = HttpRequest::Verb::Post, .Url = server.Api() + "/game/init", .CaFile = server.CaFile()});
        return {std::move(reply), Since(start).count()};
    }

    static HttpReply Fetch(const HttpRequest& request) {
        std::optional<HttpReply> reply;
        Http::Instance().Send(request, [&](const HttpReply& answer) { reply = answer; });
        for (Http& http = Http::Instance(); !reply; http.Poll()) http.Wait(100);
        return *reply;
    }

    LowLimits _limits;
};

TEST_F(HttpAgainst, AServerThatStallsOrNeverStopsFailsWithinTheLimitsButASlowOneIsHeardOut) {
    struct Case {
        Way Server;
        bool Succeeds;
        const char* Text;
        double AtLeast, AtMost;
    };
    const double connect = Seconds(LowLimits::Low.Connect).count(), stall = Seconds(LowLimits::Low.Stall).count(),
                 total = Seconds(LowLimits::Low.Total).count();
    const double slowReply = UnrulyServer::SlowByteSeconds * std::string_view(UnrulyServer::SlowReply).size();
    const Case cases[] = {
        {Way::Silent, false, "timeout", connect - Early, connect + Late},
        {Way::Mute, false, "Less than 1 bytes/sec transferred the last 2 seconds", stall - Early, stall + Late},
        {Way::Trickle, false, "Operation timed out after 5", total - Early, total + Late},
        {Way::Endless, false, "the reply is longer than 1048576 bytes", 0, 5},
        {Way::Slow, true, UnrulyServer::SlowReply, slowReply - Early, slowReply + Late},
    };
    ASSERT_GT(slowReply, stall) << "the slow reply must outlast the stall limit";
    ASSERT_LT(slowReply + 1, total) << "and end well within the limit of a request";
    for (const Case& test : cases) {
        SCOPED_TRACE(UnrulyServer::NameOf(test.Server));
        const UnrulyServer server(test.Server);
        const auto [reply, seconds] = Ask(server);
        EXPECT_EQ(reply.Succeeded, test.Succeeds);
        EXPECT_THAT(reply.Text, HasSubstr(test.Text));
        EXPECT_GE(seconds, test.AtLeast);
        EXPECT_LE(seconds, test.AtMost);
    }
}

// curl finds the connection that the first request left open closed, lets go of it, and only then finds nobody there.
TEST_F(HttpAgainst, AServerThatHasGoneIsToldFromOneThatClosedAConnection) {
    const TemporaryFolder folder;
    const standin::Certificate certificate;
    WriteFileAtomically(folder.Path / "ca.pem", certificate.Pem());
    standin::GameServer game({.Key = "417", .InitMd5 = "204816"}, ":memory:");
    std::optional<standin::WebServer> web(std::in_place, game, certificate);
    const HttpRequest page{.Url = fmt::format("https://127.0.0.1:{}/pages/privacy.html", web->Port()),
                           .CaFile = folder.Path / "ca.pem"};
    ASSERT_TRUE(Fetch(page).Succeeded);
    web.reset();
    const HttpReply reply = Fetch(page);
    EXPECT_FALSE(reply.Succeeded);
    EXPECT_THAT(reply.Text, HasSubstr("Couldn't connect to server"));
}

// The whole client as drive plays it, started against a server that fails it in one way.
class StartAgainst : public testing::TestWithParam<Way> {
protected:
    LowLimits _limits;
    UnrulyServer _server{GetParam()};
    SimulatedGame _game{{.SettingsFile = _server.SettingsFile()}};
    Script _script{_game};
};

TEST_P(StartAgainst, EndsInTheNetworkFailureDialogWhoseButtonQuits) {
    const auto start = std::chrono::steady_clock::now();
    _script.Run("see UIEnterPanel/Text_Content 网络连接失败，请查询当前网络连接");
    // The whole client, sanitized, steps and draws between its last request and the dialog.
    EXPECT_LT(Since(start).count(), Seconds(LowLimits::Low.Total).count() + 2 * Late);
    if (GetParam() == Way::Refusing) _script.Run("see UISystemSmallTipPanel 服务器维护中");
    _script.Run("tap UIEnterPanel/Button_Enter");
    EXPECT_TRUE(Engine::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Servers, StartAgainst,
                         testing::Values(Way::Silent, Way::Mute, Way::Trickle, Way::Endless, Way::Garbage, Way::Refusing),
                         [](const testing::TestParamInfo<Way>& way) { return UnrulyServer::NameOf(way.param); });

// The whole client as drive plays it against a stand-in, but with a chat server that floods it with heart frames and
// never reads.
class PlayAgainstAFlood : public testing::Test {
protected:
    PlayAgainstAFlood() {
        Console::Redirect([this](Console::Level, std::string_view line) {
            const std::scoped_lock lock(_logLock);
            if (line.find("type:Heart") == std::string_view::npos) _log += std::string(line) + '\n';
        });
        Json settings = Json::Parse(ReadWholeFile(_standin.SettingsFile).value_or(""));
        settings.Set("chat_port", _chat.Port());
        // Beside the stand-in's own, whose authority it names by a relative path.
        WriteFileAtomically(_settings, settings.Dump());
    }
    ~PlayAgainstAFlood() override { Console::Redirect({}); }

    bool Logged(std::string_view text) {
        const std::scoped_lock lock(_logLock);
        return _log.find(text) != std::string::npos;
    }

    LowLimits _limits;
    UnrulyServer _chat{Way::Flooding};
    TemporaryFolder _folder;
    StandinProcess _standin{_folder.Path / "standin", true};
    const std::filesystem::path _settings = _standin.SettingsFile.parent_path() / "flooded.json";

private:
    std::mutex _logLock;
    std::string _log;
};

TEST_F(PlayAgainstAFlood, LosesTheChatWithinTheSendLimitAndPlaysOn) {
    SimulatedGame game({.SettingsFile = _settings});
    Script script(game);
    script.Run("include steps/veteran.drive\ntap UILevelPanel/Button_Extend", TestFile("journeys/test"));

    // The player's lines go out while the echoes fill the buffers, until a send runs out of time.
    Seconds longest{0};
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int line = 0; !Logged("无法连接到服务器端") && std::chrono::steady_clock::now() < deadline; ++line) {
        const auto start = std::chrono::steady_clock::now();
        script.Run(fmt::format("type UILevelPanel/InputField_Chat 第{}句\nenter", line));
        longest = std::max(longest, Since(start));
    }
    ASSERT_TRUE(Logged("无法连接到服务器端"));
    EXPECT_LT(longest.count(), Seconds(LowLimits::ChatSend).count() + 2);

    script.Run(R"(type UILevelPanel/InputField_Chat 还在吗
enter
see UILevelPanel/InputField_Chat 说点什么吧
tap UIMainPanel/Toggle_Battle
tap UIMainPanel/Toggle_Level
see UILevelPanel/SpellSkillItem0)");
    EXPECT_TRUE(Logged("the Chat frame was not sent"));
}

}  // namespace
