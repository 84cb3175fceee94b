/*
 * Runs a table of requests through one routine that checks the path, the exact body and the order
 * in which the reply's handlers run. For each row the routine clears the signs of an effect, makes
 * the call, answers it with one rich reply, and compares what the caller's callback saw with what
 * holds afterwards. The signs are a flag set by game events and two counters of the role. All rows
 * share one client, so values set by one row are still there for the next.
 */
#include <gmock/gmock.h>

#include "data/items/BagManager.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "engine/core/Clock.h"
#include "engine/host/Device.h"
#include "framework/ActionManager.h"
#include "net/LinkTest.h"

namespace {

// Whether a request's own handler shows any effect, and if so whether before or after the caller's callback.
enum Chain { Quiet, OwnOnly, CallerOnly, OwnThenCaller, CallerThenOwn };

// One row of the table: the call to make and what is expected of it.
struct Request {
    // Gets the probe callback from Check. Calls that take no callback ignore it, and Check then
    // sees that it never ran.
    std::function<void(const ReplyHandler& caller)> Make;
    std::string Path;
    // Compared as text, so the order of the keys and the difference between 2 and "2" both matter.
    std::string Body;
    // Holds for RichReply only; a handler that finds nothing in a reply could look quiet.
    Chain Order;
};

// A reply with something for every handler.
constexpr const char* RichReply = R"({"item_list":[{"item_id":1,"item_count":5,"uid":"gold"}],"task_list":[],"eggs":[],
    "store":1,"goods":[],"boss_count":1,"boss_time":0,"lv":1,"exp":1,"quest_id":1,"use_num":1,"use_count":1,
    "chapter":1,"level":1})";

// Is an Object as well, so that it can be registered as a listener for game events.
class Requests : public LinkTest, public Object {
protected:
    Requests() {
        using namespace EventKey;
        for (const std::string_view event :
             {GetNewBagItem, GetNewGirl, RefreshMailList, RefreshShop, RefreshPlayerEquip, RefreshDayBoss,
              RefreshGirlChallenge, RefreshGirlTeamPowerPoint, RefreshDayQuestProgress, Refresh7DayQuestProgress,
              RefreshSignInData}) {
            // All events lead to the same method, because Check asks only whether a handler did
            // something, not what. A new request whose handler raises some other event needs that
            // event in the list, or it will pass for Quiet or CallerOnly.
            ActionManager::Instance().AddListener(event, this, &Requests::NoteEffect);
        }
    }

    // Needs an empty queue at the start, since the server answers the oldest request while Asked
    // names the newest.
    void Check(const Request& request) {
        // Puts the path into each failure message, as all rows run inside one test.
        SCOPED_TRACE(request.Path);
        GameDataManager& role = GameDataManager::Instance();
        _sawEffect = false;
        // These counters show the work of handlers that may raise none of the events listened for.
        // They are cleared with the flag, or the effect of an earlier row would count for this
        // one.
        role.TowerChallengeCount = role.QuickAFKCount = 0;
        // Reads the current values on each call, so the same question can be put during the
        // callback and again after the reply.
        const auto ownHasRun = [&] { return _sawEffect || role.TowerChallengeCount > 0 || role.QuickAFKCount > 0; };

        // Has three states: empty if the callback never ran, true if the request's own handler had
        // run before it, false if it had not.
        std::optional<bool> ownRanFirst;
        request.Make([&](const std::string&) { ownRanFirst = ownHasRun(); });
        // Leaves Check at once when the wrong request or none went out, since answering it would
        // tell nothing about this row.
        ASSERT_EQ(Server.Asked(), request.Path);
        EXPECT_EQ(Server.Requests.back().Body, request.Body);

        Server.Accept(RichReply);
        // For a callback that never ran, there is only the question whether the request's own
        // handler had an effect.
        const Chain withoutCaller = ownHasRun() ? OwnOnly : Quiet;
        // An empty value does not equal true, so this line is harmless without a callback. If the
        // callback saw no effect, the present state decides: an effect by now means the own
        // handler came second, and none means that the caller was alone.
        const Chain withCaller = ownRanFirst == true ? OwnThenCaller : ownHasRun() ? CallerThenOwn : CallerOnly;
        // Tests whether a value is there, not whether it is true, so a callback that ran first
        // still selects withCaller. The loop after this refuses any requests that the reply set
        // off, which leaves the queue empty for the next row.
        EXPECT_EQ(ownRanFirst ? withCaller : withoutCaller, request.Order);
        while (Server.Waiting() > 0) Server.Refuse();
    }

private:
    void NoteEffect() { _sawEffect = true; }

    // Belongs to the fixture and not to Check, because the events arrive through a method.
    bool _sawEffect = false;
};

// Wraps the call in a function, so it runs when its row is checked and not while the table is
// built. That lets a row set a value first, as the one for "/role/info" does with the role id.
// Commas are fine inside the call's parentheses, but one outside them would split the macro's
// argument.
#define CALL(call) [&]([[maybe_unused]] const ReplyHandler& caller) { call; }

// The rows must keep their order where they lean on each other: the role id "R" set for
// "/role/info" is expected again in the body of "/test/addProp".
TEST_F(Requests, EachHasItsPathBodyAndChainOrder) {
    GameDataManager& role = GameDataManager::Instance();
    // Comes back as the text "12" in the heartbeat's role_grade.
    role.PlayerLv = 12;
    // Makes room for the two girls of "/battle/girl_get"; with a full roster no request would be
    // sent.
    role.GirlMaxCount = 9;
    // Must differ from the team the server is known to have, or SaveTowerTeam sends nothing. The
    // empty place is sent as "".
    role.TowerTeamAtk = {"g1", ""};
    // The ids are out of order on purpose: claiming all mail must send [4,2], as the list has
    // them, and not sorted.
    role.MailList = {std::make_shared<MailData>(MailData{.Id = 4}), std::make_shared<MailData>(MailData{.Id = 2})};
    // Bodies that name this item use its uid "i1", never its number 31.
    const auto item = std::make_shared<BagItem>(31, "i1", ItemType::GirlExp);
    // The gap in the middle must be sent as "", or "g2" would move up to the second place.
    const std::array<std::string, 3> team{"g1", "", "g2"};

    // clang-format off
    const Request requests[] = {
        {CALL(Clock::Instance().Simulate(1700000000); Sdk.InitSDK()), "/game/init", R"({"game_version":"1.0.0","tt":"1700000000","md5":"123456","token":"T"})", Quiet},
        {CALL(Sdk.LoginGM()), "/user/login-device", R"({"device_code":")" + DeviceId() + R"(","token":"T"})", Quiet},
        {CALL(Sdk.CreatePlayerRole("旅 人")), "/role/create", R"({"token":"T","role_name":"旅 人","role_grade":"1","avatar_id":"1","v1":"","v2":"","v3":""})", Quiet},
        {CALL(Sdk.GetCodeReward("abc")), "/gift/code", R"({"token":"T","code":"abc"})", OwnOnly},
        {CALL(Sdk.CheckPay()), "/pay/check-pay", R"({"token":"T"})", Quiet},
        {CALL(Sdk.RoleId = "R"; Game.EnterGame()), "/role/info", R"({"token":"T","role_id":"R"})", Quiet},
        {CALL(Game.HeartBeat()), "/role/heartbeat", R"({"token":"T","role_grade":"12"})", OwnOnly},
        {CALL(Game.ClearRecord()), "/test/clearRole", R"({"device_code":"","token":"T"})", Quiet},
        {CALL(Game.ClearAccountData()), "/test/clearRole", R"({"device_code":")" + DeviceId() + R"(","token":"T"})", Quiet},
        {CALL(Game.GetItem(1, 2)), "/test/addProp", R"({"item_id":1,"item_count":2,"role_id":"R","token":"T"})", OwnOnly},

        {CALL(Game.GetMailReward(3, caller)), "/mail/get", R"({"token":"T","mail_id":[3]})", CallerThenOwn},
        {CALL(Game.GetAllMailReward(caller)), "/mail/get", R"({"token":"T","mail_id":[4,2]})", CallerThenOwn},
        {CALL(Game.ReadMail(3, caller)), "/mail/read", R"({"token":"T","mail_id":3})", CallerOnly},
        {CALL(Game.RequestMailList(caller)), "/mail", R"({"token":"T"})", OwnThenCaller},
        {CALL(Game.DelMail()), "/mail/delete", R"({"token":"T"})", OwnOnly},
        {CALL(Game.RefreshShop(caller)), "/shop/info", R"({"token":"T"})", OwnThenCaller},
        {CALL(Game.RequestShopTab(2)), "/shop/tab", R"({"store_id":2,"token":"T"})", OwnOnly},
        {CALL(Game.RefreshShopTab(2)), "/shop/refresh", R"({"store_id":2,"token":"T"})", OwnOnly},
        {CALL(Game.BuyGoods(1, 2, 3)), "/shop/buy", R"({"goods_id":2,"count":3,"store_id":1,"token":"T"})", OwnOnly},
        {CALL(Game.OpenBox("b", 2, caller)), "/item/box_open", R"({"uid":"b","count":2,"token":"T"})", CallerThenOwn},

        {CALL(Game.RequestHatchList()), "/hatch/info", R"({"token":"T"})", OwnOnly},
        {CALL(Game.StartHatchEgg(1, "e")), "/hatch/start", R"({"slot":1,"id":"e","token":"T"})", OwnOnly},
        {CALL(Game.StopHatchEgg(1, "e")), "/hatch/stop", R"({"slot":1,"id":"e","token":"T"})", OwnOnly},
        {CALL(Game.GetHatchEgg(1, "e")), "/hatch/get", R"({"slot":1,"id":"e","token":"T"})", OwnOnly},
        {CALL(Game.SpeedUpEgg(1, "e")), "/hatch/speedup", R"({"slot":1,"id":"e","token":"T"})", OwnOnly},
        {CALL(Game.GirlUpgrade("g", {{item, 2}}, caller)), "/girl/upgrade", R"({"girl_uid":"g","item_list":[{"uid":"i1","count":"2"}],"token":"T"})", CallerOnly},
        {CALL(Game.GirlEquip("g", *item, caller)), "/girl/equip", R"({"uid":"g","item_uid":"i1","token":"T"})", CallerThenOwn},
        {CALL(Game.GirlUnequip("g", *item, caller)), "/girl/unequip", R"({"uid":"g","item_uid":"i1","token":"T"})", CallerThenOwn},

        {CALL(Game.GetBuildInfos(0)), "/town/info", R"({"id":0,"token":"T"})", Quiet},
        {CALL(Game.GetProduct(1, 2)), "/town/product", R"({"id":1,"slot":2,"token":"T"})", OwnOnly},
        {CALL(Game.StartBuild(1, 2, 3, 4)), "/town/build", R"({"id":1,"slot":2,"formula_id":3,"count":4,"token":"T"})", OwnOnly},
        {CALL(Game.CancelBuild(1, 2)), "/town/cancel_build", R"({"id":1,"slot":2,"token":"T"})", OwnOnly},
        {CALL(Game.AddGirl(1, "g", 2)), "/town/work", R"({"building_id":1,"uid":"g","index":2,"token":"T"})", OwnOnly},
        {CALL(Game.RemoveGirl("g")), "/town/cancel_work", R"({"uid":"g","token":"T"})", OwnOnly},
        {CALL(Game.GetAllRewards()), "/town/product_all", R"({"token":"T"})", OwnOnly},
        {CALL(Game.UpgradeBuilding(1, caller)), "/town/upgrade", R"({"id":1,"token":"T"})", CallerThenOwn},
        {CALL(Game.ResolveItemList({}, caller)), "/town/resolve", R"({"uid_array":[],"token":"T"})", CallerThenOwn},

        {CALL(Game.SpawnMonster(1, 2)), "/battle/monster", R"({"chapter":1,"level":2,"token":"T"})", Quiet},
        {CALL(Game.BattleWin(1, 2)), "/battle/clear", R"({"auto_challenge":false,"chapter":1,"level":2,"token":"T"})", OwnOnly},
        {CALL(Game.JumpToLevel(1, 2, caller)), "/battle/change-level", R"({"chapter":1,"level":2,"token":"T"})", CallerOnly},
        {CALL(Game.GetGirl({5, 5})), "/battle/girl_get", R"({"capture_id":[5,5],"token":"T"})", OwnOnly},
        {CALL(Game.QuickGuaJiInfo()), "/role/hangup", R"({"token":"T"})", OwnOnly},
        {CALL(Game.QuickGuaJi()), "/role/hangup_quick", R"({"token":"T"})", OwnOnly},
        {CALL(Game.DayBossWin(3)), "/battle/boss", R"({"id":3,"token":"T"})", OwnOnly},
        {CALL(Game.UpdateDayBoss()), "/battle/boss_update", R"({"token":"T"})", OwnOnly},
        {CALL(Game.UpdateGirlChallenge()), "/battle/girl_update", R"({"token":"T"})", OwnOnly},
        {CALL(Game.SaveTeamEditor(team)), "/battle/girl_team", R"({"team_atk":["g1","","g2"],"token":"T"})", OwnOnly},
        {CALL(Game.ChallengeOtherPlayerEnd("o", true)), "/battle/girl_challenge", R"({"win":1,"opponent_role_id":"o","token":"T"})", OwnOnly},
        {CALL(Game.GetAllDanReward(caller)), "/battle/dan_all_reward", R"({"token":"T"})", OwnThenCaller},
        {CALL(Game.SaveTowerTeam()), "/tower/towerTeam", R"({"tower_team":["g1",""],"token":"T"})", Quiet},
        {CALL(Game.GetTowerDataList(caller)), "/tower/getList", R"({"token":"T"})", OwnThenCaller},
        {CALL(Game.TowerBattleWin(1, 2, caller)), "/tower/clear", R"({"tower_id":1,"layer_id":2,"token":"T"})", OwnThenCaller},
        {CALL(Game.ResolveGirlList({"a", "b"}, caller)), "/girl/resolve", R"({"uid_array":["a","b"],"token":"T"})", OwnThenCaller},

        {CALL(Game.PlayerEquip(*item, 2, caller)), "/player/equip", R"({"uid":"i1","slot":2,"token":"T"})", CallerThenOwn},
        {CALL(Game.PlayerEquipSkill(1, 2, caller)), "/player/skill_equip", R"({"skill_id":1,"slot":2,"token":"T"})", CallerOnly},
        {CALL(Game.PlayerUnEquipSkill(1, 2, caller)), "/player/skill_unequip", R"({"skill_id":1,"token":"T"})", CallerOnly},
        {CALL(Game.PlayerUpgradeSkill()), "/player/skill_upgrade", R"({"token":"T"})", OwnOnly},
        {CALL(Game.UpgradeSlot(2, caller)), "/player/slot_upgrade", R"({"slot":2,"token":"T"})", CallerThenOwn},
        {CALL(Game.ChangePlayerAvatar(2, caller)), "/player/avatar", R"({"avatar_id":2,"token":"T"})", CallerOnly},
        {CALL(Game.AddSuit("e", "s", caller)), "/player/suit_add", R"({"equip_uid":"e","stone_uid":"s","token":"T"})", CallerOnly},

        {CALL(Game.QuestSuccess(1)), "/role/quest", R"({"quest_id":1,"token":"T"})", OwnOnly},
        {CALL(Game.RequestDayQuestList(caller)), "/daily/getList", R"({"token":"T"})", OwnThenCaller},
        {CALL(Game.GetDayQuestReward(1)), "/daily/getTaskReward", R"({"task_id":1,"token":"T"})", OwnOnly},
        {CALL(Game.GetDayQuestProgressReward(1)), "/daily/getReward", R"({"task_id":1,"token":"T"})", OwnOnly},
        {CALL(Game.GetDayQuestAllReward()), "/daily/getAllReward", R"({"token":"T"})", OwnOnly},
        {CALL(Game.RequestNewPlayerQuestList(caller)), "/new_player_task/getList", R"({"token":"T"})", OwnThenCaller},
        {CALL(Game.GetNewPlayerQuestReward(1)), "/new_player_task/getTaskReward", R"({"task_id":1,"token":"T"})", OwnOnly},
        {CALL(Game.Get7DayQuestProgressReward(1)), "/new_player_task/getReward", R"({"task_id":1,"token":"T"})", OwnOnly},
        {CALL(Game.GetNewPlayerQuestAllReward()), "/new_player_task/getAllReward", R"({"token":"T"})", OwnOnly},
        {CALL(Game.RequestSignInData(caller)), "/seven_sign/getList", R"({"token":"T"})", OwnThenCaller},
        {CALL(Game.GetSignInReward(1, 2)), "/seven_sign/getTaskReward", R"({"event_id":1,"day":2,"token":"T"})", OwnOnly},
        // Last, since its reply takes the game back to the login screen.
        {CALL(Sdk.OnMessage("LogoutSuccess", "")), "/role/logout", R"({"token":"T"})", Quiet},
    };
    // clang-format on
    for (const Request& request : requests) Check(request);
}

}  // namespace
