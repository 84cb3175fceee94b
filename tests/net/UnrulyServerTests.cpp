#include <gmock/gmock.h>

#include <chrono>
#include <optional>

#include "drive/Script.h"
#include "engine/Engine.h"
#include "engine/net/Http.h"
#include "net/UnrulyServer.h"
#include "support/EngineTest.h"

namespace {

using testing::HasSubstr;
using Way = UnrulyServer::Way;
using Seconds = std::chrono::duration<double>;

// Limits far below a phone's, so that real time runs out quickly.
class LowLimits {
public:
    LowLimits() { Http::Limits = Low; }
    ~LowLimits() { Http::Limits = _before; }

    static constexpr HttpLimits Low{
        .Connect = std::chrono::milliseconds(300), .Silence = std::chrono::milliseconds(500), .ReplyBytes = 1 << 20};

private:
    HttpLimits _before = Http::Limits;
};

class HttpAgainst : public EngineTest {
protected:
    // The reply to one request, and how long it took.
    std::pair<HttpReply, double> Ask(const UnrulyServer& server) {
        std::optional<HttpReply> reply;
        const auto start = std::chrono::steady_clock::now();
        Http::Instance().Send(
            {.Method = HttpRequest::Verb::Post, .Url = server.Api() + "/game/init", .CaFile = server.CaFile()},
            [&](const HttpReply& answer) { reply = answer; });
        for (Http& http = Http::Instance(); !reply; http.Poll()) http.Wait(100);
        return {*reply, Seconds(std::chrono::steady_clock::now() - start).count()};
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
    const double connect = Seconds(LowLimits::Low.Connect).count(), silence = Seconds(LowLimits::Low.Silence).count();
    const double slowReply = UnrulyServer::SlowByteSeconds * std::string_view(UnrulyServer::SlowReply).size();
    const Case cases[] = {
        {Way::Silent, false, "timeout", connect, connect + 2},
        {Way::Mute, false, "no word from the server for 500 ms", silence, silence + 2},
        {Way::Endless, false, "the reply is longer than 1048576 bytes", 0, 5},
        {Way::Slow, true, UnrulyServer::SlowReply, slowReply, slowReply + 2},
    };
    ASSERT_GT(slowReply, 2 * silence) << "the slow reply must outlast the silence limit";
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
    EXPECT_LT(Seconds(std::chrono::steady_clock::now() - start).count(), 5);
    if (GetParam() == Way::Refusing) _script.Run("see UISystemSmallTipPanel 服务器维护中");
    _script.Run("tap UIEnterPanel/Button_Enter");
    EXPECT_TRUE(Engine::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Servers, StartAgainst,
                         testing::Values(Way::Silent, Way::Mute, Way::Endless, Way::Garbage, Way::Refusing),
                         [](const testing::TestParamInfo<Way>& way) { return UnrulyServer::NameOf(way.param); });

}  // namespace
