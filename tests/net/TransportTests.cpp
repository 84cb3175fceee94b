/*
 * Checks how the client sends its calls: what a request holds, the order in which queued calls go
 * out, and what a refusal, a throwing handler, quitting or a lost connection does to the queue. In
 * all but the last test the fixture's Server holds the requests until the test replies to them,
 * accepts them or drops them, so each step of the queue can be looked at. The last test removes
 * that intercept and talks to a real HTTPS server on loopback.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/io/Files.h"
#include "drive/TemporaryFolder.h"
#include "net/LinkTest.h"
#include "net/api/Calls.h"
#include "standin/GameServer.h"
#include "standin/host/Secrets.h"
#include "standin/host/WebServer.h"

namespace {

using testing::ElementsAre;
using testing::Pair;

using Transport = LinkTest;

TEST_F(Transport, SignsTheVeryBytesOfTheBodyAndRepeatsTheFormInTheQuery) {
    Clock::Instance().Simulate(1700000000);
    // Without a token the field is still sent: empty in the query, null in the body.
    Sdk.Token.reset();
    Sdk.Send("/x", {{"name", "苔 &\"\n"}, {"on", true}, {"n", -3}, {"ids", std::vector{1, 2}}});

    const HttpRequest& request = Server.Requests.at(0);
    EXPECT_EQ(request.Method, HttpRequest::Verb::Post);
    // A list and a null leave empty values in the query, while the body keeps them as [1,2] and
    // null. A bool is spelled True here and true in the body.
    EXPECT_EQ(request.Url, "https://game.test/x?name=%E8%8B%94%20%26%22%0A&on=True&n=-3&ids=&token=");
    EXPECT_EQ(request.Body, R"({"name":"苔 &\"\n","on":true,"n":-3,"ids":[1,2],"token":null})");
    EXPECT_THAT(request.Headers, ElementsAre(Pair("Content-Type", "application/json"), Pair("Qv-Game-time", "1700000000"),
                                             Pair("Qv-Game-Sign", "ed6dd6d1af329fdc52ee4a485d0ea28d")));
}

TEST_F(Transport, SendsOneAtATimeWithTheTokenOfTheMomentOfPosting) {
    Sdk.Send("/a", {}, [&](const std::string& data) {
        Sdk.Token = data;
        Sdk.Send("/c", {});
        EXPECT_EQ(Server.Waiting(), 0u) << "the call is in flight until its handler returns";
    });
    Sdk.Send("/b", {});
    EXPECT_EQ(Server.Waiting(), 1u);
    EXPECT_THAT(Server.AcceptAll(R"("new")"), ElementsAre("/a", "/b", "/c"));
    // "/b" was queued before the handler of "/a" changed the token, yet carries the new one, so
    // the token is read when a call is posted and not when Send is called.
    EXPECT_EQ(Server.Requests[1].Body, R"({"token":"new"})");
}

TEST_F(Transport, GoesOnAfterARefusalOrAnUnusableReply) {
    // In turn: two codes other than 1, text that is not JSON, nothing at all, JSON that is no
    // object, a missing code, a code of the wrong type, and a good code without data.
    for (const char* text : {R"({"code":0,"msg":"<b>不行</b>"})", R"({"code":2})", "<html>", "", "[1]", R"({"msg":"?"})",
                             R"({"code":"one","data":{}})", R"({"code":1})"}) {
        int failures = 0;
        Sdk.Send("/bad", {}, [&](auto&) { ADD_FAILURE() << text; }, [&] { ++failures; });
        Sdk.Send("/next", {});
        // The exchange itself succeeds here, so the failure must come from reading the text.
        Server.Reply({true, text});
        EXPECT_EQ(failures, 1) << text;
        EXPECT_THAT(Server.AcceptAll(), ElementsAre("/next")) << text;
    }
    UIManager::Instance().Update(20);
    EXPECT_TRUE(Shows("<b>不行</b>"));
    // A refusal leaves this panel closed; only a failed connection opens it, as the test of Drop
    // below shows.
    EXPECT_FALSE(IsOpen("UIEnterPanel"));
}

TEST_F(Transport, AFailingHandlerStopsNeitherItsChainNorTheQueue) {
    const ReplyHandler failing = [](auto&) { throw std::runtime_error("broken"); };
    bool chainWentOn = false;
    Sdk.Send("/a", {}, failing);
    Post("/b", {}, {failing, Then([&] { chainWentOn = true; })});
    Sdk.Send("/c", {});
    EXPECT_THAT(Server.AcceptAll(), ElementsAre("/a", "/b", "/c"));
    EXPECT_TRUE(chainWentOn);
    // One fault is from "/a" and one from the first handler of "/b", whose second handler still
    // ran.
    EXPECT_EQ(TakeFaults(), 2);
}

TEST_F(Transport, RunsNoHandlerOnceTheGameIsQuitting) {
    Sdk.Send("/a", {}, [](auto&) { ADD_FAILURE() << "the handler ran while quitting"; });
    Sdk.Send("/b", {});
    Engine::Quit();
    // Both calls still go out in order, so quitting silences the handlers without stopping the
    // queue.
    EXPECT_THAT(Server.AcceptAll(), ElementsAre("/a", "/b"));
}

TEST_F(Transport, KeepsQueuedCallsThroughANetworkFailure) {
    std::string answered;
    Sdk.Send("/lost", {});
    Sdk.Send("/mail", {}, [&](auto&) { answered += "queued "; });
    Server.Drop();
    EXPECT_TRUE(IsOpen("UIEnterPanel"));
    // "/mail" is still queued but does not go out by itself after the failure. Once another call
    // is sent both are answered, the older first, which gives "queued new".
    EXPECT_EQ(Server.Waiting(), 0u);

    Sdk.Send("/mail", {}, [&](auto&) { answered += "new"; });
    Server.AcceptAll();
    EXPECT_EQ(answered, "queued new");
}

TEST_F(Transport, TalksOnlyToAServerWhoseCertificateVerifies) {
    const TemporaryFolder folder;
    const standin::Certificate certificate, stranger;
    standin::GameServer game({.Key = "007", .InitMd5 = "123456"}, ":memory:");
    const standin::WebServer web(game, certificate);
    WriteFileAtomically(folder.Path / "right.pem", certificate.Pem());
    WriteFileAtomically(folder.Path / "wrong.pem", stranger.Pem());
    // With the intercept in place no request would reach the web server below.
    Http::Instance().Intercept = nullptr;
    Settings::Instance().Api = "https://127.0.0.1:" + std::to_string(web.Port());

    // The one success comes last, so IsInited cannot be left over from an earlier round when a
    // refusal is expected.
    const std::pair<std::string, bool> cases[] = {{"", false}, {folder.Path / "wrong.pem", false}, {folder.Path / "right.pem", true}};
    for (const auto& [caFile, isTrusted] : cases) {
        Settings::Instance().CaFile = caFile;
        Sdk.InitSDK();
        // InitSDK leaves its request under way, and its outcome arrives only while Http is polled.
        for (; Http::Instance().IsBusy(); Http::Instance().Poll()) Http::Instance().Wait(100);
        EXPECT_EQ(Sdk.IsInited, isTrusted) << caFile;
        EXPECT_EQ(Shows("网络连接失败，请查询当前网络连接"), !isTrusted) << caFile;
        // Otherwise the next round could find the dialog of this one.
        UIManager::Instance().ClosePanel(UIManager::Instance().GetPanel("UIEnterPanel"), false);
    }
}

}  // namespace
