/*
 * Checks how settings are read from a JSON file: what is kept, what is refused and how the limits
 * are rounded. The tests start from one good set of values, change it where needed and load it
 * through a real temporary file.
 */
#include <gmock/gmock.h>

#include "app/Settings.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Json.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "net/chat/ClientManage.h"

namespace {

const Json Good = Json::Parse(R"({"api":"https://game.test/","key":"007","init_md5":"204816","chat_host":"127.0.0.1",
                                  "chat_port":8785,"pages":"https://game.test/pages"})");

void Load(Settings& settings, const Json& content) {
    const TemporaryFolder folder;
    WriteFileAtomically(folder.Path / "settings.json", content.Dump());
    settings.Load(folder.Path / "settings.json");
}

TEST(Settings, KeepTheKeyAsTextAndTheAddressWithoutItsSlash) {
    Settings settings;
    Load(settings, Good);
    EXPECT_EQ(settings.Key, "007");
    EXPECT_EQ(settings.Api, "https://game.test");
}

TEST(Settings, NameTheKeyThatIsMissingOrBad) {
    // An empty Json stands for a missing key. The port 65536 is one above the highest possible,
    // and 256 is one too many for a part of an address.
    const Json::Member faults[] = {{"api", "http://game.test"}, {"api", "https://"},  {"key", 417},
                                   {"key", "41"},               {"init_md5", Json()}, {"ca_file", "absent.pem"},
                                   {"chat_host", "1.2.3.256"},  {"chat_port", 65536}, {"pages", Json()},
                                   {"limits", 3},               {"limits", Json::Parse(R"({"total":0})")},
                                   {"limits", Json::Parse(R"({"stall":"20"})")}};
    for (const Json::Member& fault : faults) {
        Json content = Good;
        fault.second.Exists() ? content.Set(fault.first, fault.second) : content.Remove(fault.first);
        Settings settings;
        // The key is looked for with its quotation marks, so the message must name "chat_port"
        // itself.
        EXPECT_THAT([&] { Load(settings, content); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr('"' + fault.first + '"')));
    }
}

TEST(Settings, SetOnlyTheNetworkLimitsThatTheyGiveRoundedUp) {
    using namespace std::chrono_literals;
    // The limits are shared by the whole process, so they are put back at the end. The checks use
    // EXPECT, so a failed one does not skip that.
    const HttpLimits httpBefore = Http::Limits;
    const ChatLimits chatBefore = ClientManage::Limits;
    Json content = Good;
    content.Set("limits", Json::Parse(R"({"connect":0.25,"stall":1.5,"chat_send":0.0001})"));
    Settings settings;
    Load(settings, content);
    EXPECT_EQ(Http::Limits.Connect, 250ms);
    // Given in seconds: 1.5 becomes 2 whole seconds, and 0.0001, a tenth of a millisecond, becomes
    // 1 ms below.
    EXPECT_EQ(Http::Limits.Stall, 2s);
    EXPECT_EQ(Http::Limits.Total, httpBefore.Total);
    EXPECT_EQ(ClientManage::Limits.Send, 1ms);
    EXPECT_EQ(ClientManage::Limits.Connect, chatBefore.Connect);
    Http::Limits = httpBefore;
    ClientManage::Limits = chatBefore;
}

}  // namespace
