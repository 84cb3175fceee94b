/*
 * Takes the login path from the platform's login text, through the token and the server list, to
 * the entered game and back out by logging out. Each step waits for the reply to the one before,
 * so a test must answer in that order. The fixture swaps the platform for a recorder, and the
 * tests then compare request bodies, platform calls, open screens and saved data. A last test
 * checks the rule for role names by itself.
 */
#include <gmock/gmock.h>

#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/io/Files.h"
#include "drive/TemporaryFolder.h"
#include "engine/io/Preferences.h"
#include "framework/SaveData.h"
#include "net/LinkTest.h"
#include "net/login/UICreateRolePanel.h"
#include "net/login/UILoginPanel.h"
#include "ui/UIHandle.h"
#include "ui/overlays/UIMaskPanel.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Only the second server has a role, so only there can a role's name and grade come from the list.
constexpr const char* TwoServers = R"([{"id":4,"name":"四区","role_id":""},
    {"id":9,"name":"九区","role_id":"R9","role_name":"旅人","role_grade":"12","avatar_id":"3"}])";

// Notes the calls, as "method argument ...", and answers none.
struct RecordingActivity : ActivityBridge {
    // The list stays with the fixture, so a test can still read the calls after the SDK has taken
    // ownership of the bridge.
    explicit RecordingActivity(std::vector<std::string>& calls) : Calls(calls) {}

    void Call(std::string_view method, const Arguments& arguments) override {
        std::string& call = Calls.emplace_back(method);
        // Dumping as JSON keeps the types apart: text gets quotes and numbers do not, as in "R"
        // beside 12.
        for (const Argument& argument : arguments) call += ' ' + std::visit([](auto& value) { return Json(value).Dump(); }, argument);
    }
    int KeyboardHeight() const override { return 0; }
    void Share(const std::vector<std::string>&, std::function<void(int)>) override {}

    std::vector<std::string>& Calls;
};

class Login : public LinkTest {
protected:
    Login() {
        Sdk.SetMainActivity(std::make_unique<RecordingActivity>(PlatformCalls));
        UIManager::Instance().OpenPanel<UILoginPanel>(false);
    }

    // The text holds user, sign, time and flag, split by colons. It leads to one request for the
    // token and then one for the servers. With a filled list, the request to enter a server is
    // left waiting for the test to answer.
    void LogIn(const char* servers) {
        Sdk.OnMessage("LoginSuccess", "user:secret-sign:99:flag");
        Server.Accept(R"({"token":"secret-token"})");
        Server.Accept(servers);
    }

    // Asks to enter three times, and refuses and lists all that the entry asks for.
    std::vector<std::string> Enter() {
        SaveData::Instance().AccountData.LoginServerIdList = {-1};
        // The second call comes while the first request still waits, and the third after its
        // reply. A repeated request would add an entry to the returned list.
        Game.EnterGame();
        Game.EnterGame();
        Server.Accept(R"({"role_id":"R","avatar_id":1,"chapter":1,"level":1,"boss_time":99999999999})");
        Game.EnterGame();
        std::vector<std::string> paths;
        // Asked names the newest request, so a list of different paths also shows that each
        // request goes out only after the reply to the previous one.
        for (; Server.Waiting() > 0; Server.Refuse()) paths.push_back(Server.Asked());
        return paths;
    }

    PlayerAccountData& Account = SaveData::Instance().AccountData;
    std::vector<std::string> PlatformCalls;
};

TEST_F(Login, EntersTheSavedServerOrElseTheFirst) {
    // A saved server counts only for the same user and only while it is still listed: 5 is not in
    // the list and "other" is not the user, so both fall back to 4.
    const struct {
        const char* SavedUser;
        int SavedServer;
        const char* Entered;
    } cases[] = {{"", -1, "4"}, {"user", 9, "9"}, {"user", 5, "4"}, {"other", 9, "4"}};
    for (const auto& [savedUser, savedServer, entered] : cases) {
        Account.UserId = savedUser;
        Account.LastServerId = savedServer;
        LogIn(TwoServers);
        EXPECT_EQ(Server.Requests.back().Body, R"({"token":"secret-token","server_id":")" + std::string(entered) + "\"}");
        Server.Accept(R"({"role_id":"R"})");
        EXPECT_EQ(std::to_string(Account.LastServerId), entered);
    }
    // The id "R" is from the reply to entering, not the list's "R9", while the name and grade are
    // from the list, the grade turned from text into a number.
    EXPECT_THAT(PlatformCalls, testing::Contains(R"(setRoleInfo "enterServer" "R" "旅人" 12 "9" "九区")"));
}

TEST_F(Login, StopsAtAShortLoginTextAndAtAnEmptyServerList) {
    Sdk.OnMessage("LoginSuccess", "user:sign:99");
    EXPECT_THAT(Server.Requests, testing::IsEmpty());
    // Answering throws when nothing waits, so this also shows that the short text did not block a
    // later login.
    LogIn("[]");
    EXPECT_EQ(Server.Waiting(), 0u);
}

// Every value that must stay hidden contains the word "secret", so one search covers them all.
TEST_F(Login, KeepsTokenSignAndKeyOutOfTheLogAndThePreferences) {
    const TemporaryFolder folder;
    Preferences::Instance().Open(folder.Path);
    Settings::Instance().Key = "secret-key";
    LogIn(TwoServers);
    EXPECT_EQ(Server.Requests[0].Body, R"({"qv_user_id":"user","qv_timestamp":"99","qv_sign":"secret-sign","token":"T"})");
    Server.Refuse();
    Sdk.OnMessage("LoginSuccess", "user:secret-sign:99:flag");
    // The reply breaks off inside the token, which tests that a reply that can't be parsed is not
    // logged with its contents.
    Server.Reply({true, R"({"code":1,"data":{"token":"secret-cut)"});
    Sdk.CheckPay();
    Server.Drop();
    SaveData::Save();

    EXPECT_THAT(Log, testing::AllOf(HasSubstr("连接失败:/pay/check-pay"), Not(HasSubstr("secret"))));
    EXPECT_THAT(*ReadWholeFile(folder.Path / "preferences.json"), testing::AllOf(HasSubstr("flag"), Not(HasSubstr("secret"))));
    // The sign is missing from the file but still held in memory, since logging in again passes it
    // to the platform.
    Sdk.LoginWithParam();
    EXPECT_THAT(PlatformCalls.back(), testing::EndsWith(R"( "user" "secret-sign" "flag")"));
}

TEST_F(Login, EntersOnceHoweverOftenAskedAndEvenWhenEveryFeatureIsRefused) {
    EXPECT_THAT(Enter(), ElementsAre("/battle/girl_update", "/town/info", "/mail", "/hatch/info", "/daily/getList",
                                     "/new_player_task/getList", "/shop/info", "/tower/getList", "/seven_sign/getList",
                                     "/pay/check-pay"));
    EXPECT_TRUE(IsOpen("UILoginPanel")) << "until the curtain is dark";
    RunFor(1.1);
    EXPECT_FALSE(IsOpen("UILoginPanel") || IsOpen("UIMaskPanel"));
    // One more request waits by now; Refuse would throw if there were none.
    Server.Refuse();
    RunFor(60);
    EXPECT_THAT(Server.AcceptAll(), ElementsAre("/role/heartbeat"));
}

TEST_F(Login, ALevelBelowTheLastOneShownIsNoLevelUp) {
    // The entered role is below 30, so a check for any difference instead of a rise would open
    // UILvUpPanel.
    SaveData::Instance().PreLv = 30;
    Enter();
    RunFor(1.1);
    UIHandle::ShowItemList();
    EXPECT_TRUE(IsOpen("UILevelPanel"));
    EXPECT_FALSE(IsOpen("UILvUpPanel"));
}

TEST_F(Login, ARefusedLogoutStillLeavesNothingForTheNextRole) {
    Enter();
    RunFor(1.1);
    Server.Refuse();
    Game.GetItemList(R"([{"item_id":1,"item_count":5,"uid":"a"}])", true, true, "shown");
    Game.GetItemList(R"([{"item_id":2,"item_count":5,"uid":"b"}])", true, true, "queued");
    UIManager::Instance().OpenPanel<UIMaskPanel>(true, E_PanelLayer::Top);
    Sdk.OnMessage("LogoutSuccess", "");
    EXPECT_EQ(Server.Asked(), "/role/logout");
    Server.Refuse();
    // Longer than the minute after which a heartbeat is due, so a timer that outlived the role
    // would leave a request waiting.
    RunFor(70);

    // Would bring up the "queued" list if it had survived the logout.
    UIHandle::ShowItemList();
    const auto names = Map(UIManager::Instance().OpenPanels(), [](auto& panel) { return panel->GetNode().Name; });
    EXPECT_THAT(names, ElementsAre("UISystemSmallTipPanel", "UILoginPanel"));
    EXPECT_EQ(Server.Asked(), "");
    EXPECT_EQ(GameDataManager::Instance().PlayerId, "");
    EXPECT_EQ(ItemHandle::GetItemCount(1), 0);
}

TEST(RoleName, IsWeighedByScriptAndCase) {
    // The rows fit a limit of 14, with 1 for a small letter and 2 for a capital or a Chinese
    // character: 6 * 2 + 2 passes, 6 * 2 + 3 does not. Seven capitals fill it, after which digits,
    // spaces, kana and signs still pass, but Ж or é does not.
    const std::pair<std::string, bool> names[] = {
        {"", false},           {"   ", true},          {"abcdefghijklmn", true}, {"abcdefghijklmno", false},
        {"一二三四五六七", true}, {"一二三四五六七八", false}, {"一二三四五六ab", true},     {"一二三四五六abc", false},
        {"ABCDEFG", true},     {"ABCDEFGЖ", false},    {"ABCDEFGé", false},      {"ABCDEFG12345 あ!", true},
        {"ABCDEFG𝐀", true}};
    for (const auto& [name, isValid] : names) EXPECT_EQ(UICreateRolePanel::IsValidPlayerName(name), isValid) << name;
}

}  // namespace
