/*
 * Checks what holds for requests whatever they ask: signature and clock, whose account a token is,
 * refusals that leave nothing behind, and play that can be repeated. Server->Answer and Envelope
 * give the whole reply with its code, where 1 is success and 0 a refusal, while Ask and Refused
 * look inside it. Some tests restart the fixture's server with other Options or open one of their
 * own on a prepared database.
 */
#include <sqlite3.h>

#include <ctime>
#include <tuple>

#include "data/config/GlobalConstData.h"
#include "standin/Player.h"
#include "standin/Routes.h"

namespace standin {
namespace {

using Api = Player;

TEST_F(Api, RefusesWhatIsNotAProperRequest) {
    Begin();
    const std::string body = Json::Object({{"token", Token}}).Dump();
    Request tampered = Signed("/mail", body);
    // The space is added after signing, so the signature no longer fits the body.
    tampered.Body += " ";
    // Each case gets a little further than the one before: signature, path, JSON, token, and at
    // last a parameter missing from a request that is otherwise in order.
    const std::pair<Request, const char*> cases[] = {
        {tampered, "签名错误"},
        {Signed("/nowhere", body), "接口不存在"},
        {Signed("/mail", "[1"), "请求格式错误"},
        {Signed("/mail", R"({"token":null})"), "登录已失效，请重新登录"},
        {Signed("/mail", R"({"token":"' OR 1=1 --"})"), "登录已失效，请重新登录"},
        {Signed("/mail/read", body), "参数错误: mail_id"},
    };
    for (const auto& [request, message] : cases) {
        const Json envelope = Server->Answer(request);
        EXPECT_EQ(envelope["code"].AsInt(), 0) << message;
        EXPECT_EQ(envelope["msg"].AsText(), message);
        // A refusal carries data too, so a reader may look for it without checking the code first.
        EXPECT_TRUE(envelope.Has("data"));
    }
    EXPECT_EQ(Refused("/game/init", {{"md5", "000000"}}), "客户端校验失败");
}

TEST_F(Api, OnItsOwnClockTheServerRefusesTimesFarFromIt) {
    const Time now = std::time(nullptr);
    // On the server's own clock two minutes either way are accepted and an hour is not. With
    // ClientClock even a time 30 days back is.
    const struct {
        bool ClientClock;
        Time Then;
        bool Accepted;
    } cases[] = {
        {false, now - 30 * Day, false},  {false, now - Hour, false},      {false, now + Hour, false},
        {false, now - 2 * Minute, true}, {false, now + 2 * Minute, true}, {true, now - 30 * Day, true},
    };
    for (const auto& [clientClock, then, accepted] : cases) {
        // The option is set before the restart so that the new server starts with it.
        Options.ClientClock = clientClock;
        Restart();
        Now = then;
        const Json envelope = Envelope("/game/init", {{"md5", "204816"}});
        EXPECT_EQ(envelope["code"].AsInt(), accepted ? 1 : 0)
            << (then - now) << " s away, client clock " << clientClock;
        EXPECT_EQ(envelope["msg"].AsText(), accepted ? "" : "时间错误");
    }
}

TEST_F(Api, AUserIdLogsInOnlyWithTheSignThatItFirstCameWithAndNeverAsADevice) {
    Begin();
    const auto logIn = [&](const char* userId, const char* sign) {
        return Envelope("/user/login-qv", {{"qv_user_id", userId}, {"qv_timestamp", "1"}, {"qv_sign", sign}});
    };
    const std::string device = Ask("/user/login-device", {{"device_code", "pad"}})["token"].AsText();
    // Ann needs the sign she first came with, and an empty one counts as missing. Ids that begin
    // with "device:" are refused as such, so a device's account can't be reached through this
    // login whatever sign comes with it.
    const std::tuple<const char*, const char*, const char*> refusals[] = {
        {"ann", "bob's sign", "登录校验失败"},
        {"ann", "", "参数错误: qv_sign"},
        {"device:pad", "pad", "参数错误: qv_user_id"},
        {"device:phone", "ann's sign", "参数错误: qv_user_id"},
    };
    for (const auto& [userId, sign, message] : refusals) {
        const Json envelope = logIn(userId, sign);
        EXPECT_EQ(envelope["code"].AsInt(), 0) << userId << " with " << sign;
        EXPECT_EQ(envelope["msg"].AsText(), message);
    }
    // The refused attempts changed nothing: the first sign still works and gives the same token.
    EXPECT_EQ(logIn("ann", "ann's sign")["data"]["token"].AsText(), Token);
    EXPECT_EQ(Ask("/user/login-device", {{"device_code", "pad"}})["token"].AsText(), device);
    EXPECT_EQ(Envelope("/user/login-device", {{"device_code", "phone"}})["code"].AsInt(), 1)
        << "the phone kept its account";
}

TEST_F(Api, AnAccountFromAFileWithoutSignsTakesTheSignOfItsNextLogin) {
    const auto file = Folder / "older.db";
    sqlite3* older = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &older), SQLITE_OK);
    // This account table has no column for signs, as the account in it was made without one.
    // Opening the file must make room for them and keep the token.
    EXPECT_EQ(sqlite3_exec(older,
                           "CREATE TABLE account (id TEXT PRIMARY KEY, token TEXT UNIQUE, server INTEGER);"
                           "INSERT INTO account VALUES ('ann', 'kept', 0)",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(older);

    GameServer server(Options, file);
    const auto logIn = [&](const char* sign) {
        const Json form = Json::Object({{"qv_user_id", "ann"}, {"qv_timestamp", "1"}, {"qv_sign", sign}});
        return server.Answer(Signed("/user/login-qv", form.Dump()));
    };
    // The first login after that settles the sign. The second one is refused and must not replace
    // it, which the third login shows.
    EXPECT_EQ(logIn("first")["data"]["token"].AsText(), "kept");
    EXPECT_EQ(logIn("second")["msg"].AsText(), "登录校验失败");
    EXPECT_EQ(logIn("first")["data"]["token"].AsText(), "kept");
}

TEST_F(Api, NoPathBreaksOnWildValues) {
    Begin(true);
    // Below zero, zero, the largest int, a text and a list: each is put under all the keys at
    // once, so a handler meets the wrong kind of value whichever key it reads.
    for (const Json& wild : {Json(-1), Json(0), Json(INT_MAX), Json("x"), Json(std::vector{-1, 7})}) {
        Json form = Json::Object({{"token", Token}});
        for (const char* key : {"id", "uid", "slot", "count", "index", "building_id", "formula_id", "store_id", "goods_id",
                                "task_id", "quest_id", "skill_id", "chapter", "level", "tower_id", "layer_id", "day",
                                "event_id", "capture_id", "uid_array", "mail_id", "item_id", "item_count", "team_atk"}) {
            form.Set(key, wild);
        }
        for (const auto& [path, handler] : Routes()) {
            // Only handlers that work on a role are tried.
            if (!std::holds_alternative<RoleHandler>(handler)) continue;
            // A refusal is as good as a success here; only the code -1 fails the test.
            EXPECT_NE(Server->Answer(Signed(std::string(path), form.Dump()))["code"].AsInt(), -1) << path;
        }
    }
    // The role must still load after all that was done to it.
    Enter();
}

TEST_F(Api, KeepsOneRolePerServerForItsOwnerAlone) {
    Begin();
    EXPECT_EQ(Refused("/role/create", {{"role_name", "b"}, {"avatar_id", "1"}}), "该服务器已有角色");
    // Entering a server without a role there gives an empty id. It also moves the account to that
    // server, so the role on server 1 is not found by the next request.
    EXPECT_EQ(Ask("/role/enter-game", {{"server_id", "2"}})["role_id"].AsText(), "");
    EXPECT_EQ(Refused("/role/info", {{"role_id", RoleId}}), "角色不存在");
    const std::string second = Ask("/role/create", {{"role_name", "b"}, {"avatar_id", "1"}})["role_id"].AsText();
    const Json servers = Ask("/game/server");
    EXPECT_EQ(Find(servers, "role_id", RoleId)["role_name"].AsText(), "小安");
    EXPECT_EQ(Find(servers, "role_id", second)["id"].AsInt(), 2);

    // Clears the role on server 2, the one entered last. The role on server 1 must outlive it, as
    // its name is asked for below.
    Ask("/test/clearRole");
    EXPECT_EQ(Find(Ask("/game/server"), "id", 2)["role_id"].AsText(), "");
    // Bob's token is only kept in a variable; the requests after this are still Ann's.
    const std::string stranger = Ask("/user/login-qv", {{"qv_user_id", "bob"}, {"qv_sign", "bob's"}})["token"].AsText();
    Ask("/role/enter-game", {{"server_id", "1"}});
    EXPECT_EQ(Server->NameOf(Token, RoleId), "小安");
    EXPECT_EQ(Server->NameOf(stranger, RoleId), std::nullopt);
}

TEST_F(Api, ARefusalUndoesWhatTheRequestHadAlreadyDone) {
    Begin(true);
    const Json before = Enter();
    const std::string piece = Spare(ItemType::Equip);
    // The same piece is named twice: the first is there to be dismantled, the second is gone by
    // then. The refusal must put the first one back, so the number of items stays as it was.
    EXPECT_EQ(Refused("/town/resolve", {{"uid_array", std::vector{piece, piece}}}), "没有这个道具");
    EXPECT_EQ(Enter()["item_list"].Elements().size(), before["item_list"].Elements().size());
}

TEST_F(Api, TheSameRequestsAtTheSameTimesGiveTheSameGame) {
    // Joins the replies into one text, so a single different draw, uid or time between the two
    // games is enough to make them unequal.
    const auto play = [&] {
        Begin(true);
        std::string story = Enter().Dump();
        for (const char* path : {"/battle/monster", "/battle/girl_update", "/shop/info", "/town/product_all"}) {
            story += Ask(path).Dump();
        }
        return story;
    };
    const std::string first = play();
    // The old role has to go first, or the second game would start from what the first one left.
    Ask("/test/clearRole");
    EXPECT_EQ(play(), first);
}

TEST_F(Api, AStackStopsAtWhatTheClientCanRead) {
    Begin();
    // Whatever gold the role already had, the sum ends at INT_MAX, 2147483647, and does not wrap
    // round to a negative number.
    Ask("/test/addProp", {{"item_id", GlobalConstData::GoldItemId}, {"item_count", INT_MAX}});
    EXPECT_EQ(Held(GlobalConstData::GoldItemId), INT_MAX);
}

}  // namespace
}  // namespace standin
