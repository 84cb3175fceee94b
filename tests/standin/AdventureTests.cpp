/*
 * Plays a role's progress through the game's requests and checks the replies against the
 * configuration tables. A test sets up its role with Begin or MakeRole, then sends requests with
 * Ask, which gives the reply's data, or Refused, which gives the message of a refusal. Time moves
 * by assigning to Now, so whole days of idling pass without waiting. Prices, free tries and
 * incomes are mostly read from the tables, so the checks follow the tables when the numbers there
 * change.
 */
#include "data/config/ChallengeTables.h"
#include "data/config/GlobalConstData.h"
#include "data/config/QuestTables.h"
#include "data/config/StageTables.h"
#include "engine/core/Lists.h"
#include "standin/Player.h"
#include "standin/rules/Bag.h"

namespace standin {
namespace {

using namespace GlobalConstData;
using Adventure = Player;

// The order of the rows is the order of play: clearing row i has to lead to row i + 1. That is why
// the loop can simply walk the table and never asks to enter a stage.
TEST_F(Adventure, EveryStagePaysOnceAndLeadsOnToOneThatExists) {
    Begin();
    EXPECT_EQ(Refused("/battle/change-level", {{"chapter", 1}, {"level", 2}}), "关卡尚未解锁");
    // Clearing a stage far ahead is answered without a refusal, but the reply still names chapter
    // 1, so the role has not moved.
    EXPECT_EQ(Ask("/battle/clear", {{"chapter", 2}, {"level", 1}})["chapter"].AsInt(), 1);

    const auto& stages = GameLevelCfg::AllData();
    for (size_t i = 0; i < stages.size(); ++i) {
        const Fields stage{{"chapter", stages[i]->Group_ChapterID}, {"level", stages[i]->Group_LevelID}};
        // A wave holds one to three monsters, and its last one must come from the stage's own
        // list.
        const std::vector<int> wave = Ask("/battle/monster", stage)["monster"].AsIntList();
        EXPECT_TRUE(!wave.empty() && wave.size() <= 3 && Contains(stages[i]->Monster, wave.back()));
        const Json first = Ask("/battle/clear", stage);
        EXPECT_FALSE(first["item_list"].Elements().empty());
        // Past the end ElementOr gives the last row, so clearing the final stage must leave the
        // role there instead of naming a stage without a row.
        EXPECT_EQ(GameLevelCfg::GetExact(first["chapter"].AsInt(), first["level"].AsInt()),
                  ElementOr(stages, i + 1, stages.back()));
        // By now the role stands on the next stage. Clearing the earlier one again is still
        // answered, but with an empty item list.
        EXPECT_TRUE(Ask("/battle/clear", stage)["item_list"].Elements().empty());
    }
}

TEST_F(Adventure, IdleIncomeComesByTheWholeMinuteAndForHalfADayAtMost) {
    Begin();
    const auto income = ParseAmounts(GameLevelCfg::AllData().front()->Efficiency);
    const int64_t perMinute = FirstWhere(income, [](ItemAmount amount) { return amount.Id == GoldItemId; }).Count;
    const int64_t gold = Held(GoldItemId);
    // Two beats of 90 s make 180 s and must pay 3 minutes. Rounding each beat down by itself would
    // pay 1 + 1 = 2, so the 30 s left over from the first beat have to count towards the second.
    for (int beat = 0; beat < 2; ++beat) {
        Now += 90;
        Ask("/role/heartbeat");
    }
    EXPECT_EQ(Held(GoldItemId), gold + 3 * perMinute);

    // Three days are 72 hours, yet only 12 * 60 = 720 minutes are paid. The entry lists the old
    // gold total in item_list and the idle gold apart from it in hangup_item_list; a total that
    // already held the income would count it twice for a reader who adds the two.
    Now += 3 * Day;
    const Json entry = Enter();
    EXPECT_EQ(Find(entry["item_list"], "item_id", GoldItemId)["item_count"].AsLong(), gold + 3 * perMinute);
    EXPECT_EQ(Find(entry["hangup_item_list"], "item_id", GoldItemId)["item_count"].AsLong(), 12 * 60 * perMinute);
}

// Before its first entry a role has played nothing, so the welcome guide (level 1, no experience) still starts.
TEST_F(Adventure, IdleTimeStartsAtTheFirstEntryAndNotAtTheMaking) {
    // The role is made here but not yet entered, so these ten minutes lie between its making and
    // its first entry and must pay nothing.
    MakeRole();
    Now += 10 * Minute;
    EXPECT_TRUE(Enter()["hangup_item_list"].Elements().empty());
    EXPECT_EQ(Held(ExpItemId), 0);
    EXPECT_EQ(Ask("/game/server").Elements().at(0)["role_grade"].AsInt(), 1);

    const auto income = ParseAmounts(GameLevelCfg::AllData().front()->Efficiency);
    // Ten more minutes pass after the first entry. Each item must come to 10 times its rate; 20
    // times would mean that the wait before the first entry was paid after all.
    Now += 10 * Minute;
    const Json away = Enter()["hangup_item_list"];
    for (const auto& [id, perMinute] : income) {
        EXPECT_EQ(Find(away, "item_id", id)["item_count"].AsLong(), 10 * perMinute) << id;
    }
    EXPECT_GT(Held(ExpItemId), 0);
}

TEST_F(Adventure, QuickIdlingIsFreeThenDearAndFreeAgainTheNextDay) {
    Begin();
    const int free = QuickIdleAttempts.FreeTimes();
    for (int use = 0; use < free; ++use) EXPECT_TRUE(Ask("/role/hangup_quick")["consume_item_list"].Elements().empty());
    int used = free;
    // The price depends on the uses already made, so it is looked up again before each turn. The
    // loop ends when the diamonds held fall short of the next price, which is what the refusal
    // after it relies on.
    while (Held(DiamondItemId) >= QuickIdleAttempts.NextCost(used)->Count) {
        const Json cost = Ask("/role/hangup_quick")["consume_item_list"].Elements().at(0);
        // Costs are reported as negative amounts. The counter moves on only after the price is
        // read: with 2 free uses, the first paid one is compared with NextCost(2) and the next
        // with NextCost(3).
        EXPECT_EQ(cost["item_count"].AsLong(), -QuickIdleAttempts.NextCost(used++)->Count);
    }
    EXPECT_EQ(Refused("/role/hangup_quick"), "钻石不足");
    EXPECT_EQ(Ask("/role/hangup")["use_count"].AsInt(), used);
    // The clock is set to exactly boss_time, so that very second must already belong to the new
    // day: the use count is back at 0 and the next boss_time lies later.
    Now = Ask("/battle/boss_update")["boss_time"].AsLong();
    EXPECT_EQ(Ask("/role/hangup")["use_count"].AsInt(), 0);
    EXPECT_GT(Ask("/battle/boss_update")["boss_time"].AsLong(), Now);
}

TEST_F(Adventure, BossesAndTowersChargeAfterTheFreeTries) {
    Begin(true);
    // A fee is the first entry of item_list and negative, so the sign of that entry tells a paid
    // try from a free one.
    const auto paid = [](const Json& reply) { return reply["item_list"].Elements().at(0)["item_count"].AsInt() < 0; };
    // Runs one turn past the free tries. With 3 of them, used goes 0, 1, 2, 3, and only the turn
    // at 3 may cost something.
    for (int used = 0; used <= DayBossAttempts.FreeTimes(); ++used) {
        const Json reply = Ask("/battle/boss", {{"id", BossBattleCfg::AllData().front()->Id}});
        EXPECT_EQ(reply["boss_count"].AsInt(), used + 1);
        EXPECT_EQ(paid(reply), used == DayBossAttempts.FreeTimes());
    }
    // A tower with seven opening days is open on whichever weekday the test's clock falls.
    const auto* tower = FirstWhere(TowerInfoCfg::AllData(), [](auto* row) { return row->OpenTime.size() == 7; });
    int floor = Find(Ask("/tower/getList")["list"], "tower_id", tower->Id)["layer_id"].AsInt();
    for (int used = 0; used <= TowerAttempts.FreeTimes(); ++used) {
        EXPECT_EQ(paid(Ask("/tower/clear", {{"tower_id", tower->Id}, {"layer_id", floor++}})), used == TowerAttempts.FreeTimes());
    }
    // After the loop, floor is the layer to play next. The one below is already cleared and the
    // one above is not reached, and both get the same refusal.
    for (const int wrong : {floor - 1, floor + 1}) {
        EXPECT_EQ(Refused("/tower/clear", {{"tower_id", tower->Id}, {"layer_id", wrong}}), "只能挑战当前层");
    }
}

TEST_F(Adventure, TheArenaPromotesAndHidesItsFeeFromTheResultScreen) {
    Begin();
    const std::vector<Json> opponents = Ask("/battle/girl_update")["challenges"].Elements();
    ASSERT_EQ(opponents.size(), 3u);
    for (const Json& opponent : opponents) EXPECT_FALSE(opponent["monster_girls"].Elements().empty());

    const int64_t diamonds = Held(DiamondItemId);
    Json result;
    // The last of these challenges is one more than the free tries, so it owes a fee. The diamonds
    // held must not drop with its reply; the loss shows up as a negative amount in the next
    // heartbeat.
    for (int used = 0; used <= ArenaAttempts.FreeTimes(); ++used) {
        result = Ask("/battle/girl_challenge", {{"win", 1}, {"opponent_role_id", opponents[0]["role_id"]}});
    }
    EXPECT_GT(result["lv"].AsInt(), 0);
    EXPECT_GE(Held(DiamondItemId), diamonds);
    EXPECT_LT(Find(Ask("/role/heartbeat")["item_list"], "item_id", DiamondItemId)["item_count"].AsInt(), 0);

    // Ranks count from 0, so a role at lv 2 has prizes for 0, 1 and 2, three in all. Asking a
    // second time pays nothing.
    EXPECT_EQ(std::ssize(Ask("/battle/dan_all_reward")["girl_dv_reward"].Elements()), result["lv"].AsInt() + 1);
    EXPECT_TRUE(Ask("/battle/dan_all_reward")["item_list"].Elements().empty());
}

TEST_F(Adventure, TheMainLineIsClaimedInOrderAndEndsOnAnIdWithoutARow) {
    Begin();
    int current = Enter()["quest_id"].AsInt();
    for (const TaskCfg* task : TaskCfg::AllData()) {
        // Each claim's reply names the next quest, and that id has to match the next row. A
        // mismatch ends the test, since every later claim would be for the wrong quest.
        ASSERT_EQ(current, task->Id);
        current = Ask("/role/quest", {{"quest_id", task->Id}})["quest_id"].AsInt();
        Refused("/role/quest", {{"quest_id", task->Id}});
    }
    // The end of the line is told by an id that is positive but has no row, not by 0.
    EXPECT_TRUE(current > 0 && !TaskCfg::HasData(current));
}

TEST_F(Adventure, DailyQuestsCountDeedsPayOnceAndStartAfreshWithTheirPoints) {
    Begin();
    // Picks the daily task about the day's boss because a single request below is enough to
    // complete it.
    const auto* bossTask = FirstWhere(DailyTaskCfg::AllData(), [](auto* task) {
        return static_cast<E_QuestType>(task->Type) == E_QuestType::ChallengeDayBoss;
    });
    const DailyTaskMilestoneCfg& milestone = *DailyTaskMilestoneCfg::AllData().front();
    const Fields claim{{"task_id", bossTask->Id}};
    EXPECT_EQ(Refused("/daily/getTaskReward", claim), "任务未完成");
    EXPECT_EQ(Refused("/daily/getReward", {{"task_id", milestone.Id}}), "活跃度不足");
    Ask("/battle/boss", {{"id", BossBattleCfg::AllData().front()->Id}});
    Ask("/daily/getTaskReward", claim);
    EXPECT_EQ(Refused("/daily/getTaskReward", claim), "奖励已领取");

    Ask("/daily/getAllReward");
    // The activity points are held as an ordinary item, and the milestone is reached once Num of
    // them are there.
    ASSERT_GE(Held(milestone.Item), milestone.Num);
    EXPECT_TRUE(Contains(Ask("/daily/getList")["milestone"].AsIntList(), milestone.Id));

    Now += Day;
    Ask("/role/heartbeat");
    // A new day takes away the points as well as the progress, so points can't be saved up for a
    // later day's milestones.
    EXPECT_EQ(Held(milestone.Item), 0);
    const Json task = Find(Ask("/daily/getList")["task_list"], "task_id", bossTask->Id);
    EXPECT_EQ(task["status"].AsInt() + task["is_get"].AsInt(), 0);
}

TEST_F(Adventure, TheWelcomeWeekOpensDayByDayAndThenCloses) {
    Begin();
    const int event = SevenDaySignCfg::AllData().front()->Group_Id;
    // Runs two days past the week: on days 8 and 9 the current day must stay at 7.
    for (int day = 1; day <= 9; ++day, Now += Day) {
        const int open = std::min(day, 7);
        EXPECT_EQ(Ask("/seven_sign/getList")["cur_day"].AsInt(), open);
        EXPECT_EQ(Ask("/new_player_task/getList")["task_list"].Elements().back()["day"].AsInt(), open);
        if (day == open) Ask("/seven_sign/getTaskReward", {{"event_id", event}, {"day", day}});
        // Neither claim may pay. The open day has been claimed by now, on days 8 and 9 already
        // back on day 7, and the day after it is not open yet or, as day 8, does not exist.
        for (const int other : {open, open + 1}) Refused("/seven_sign/getTaskReward", {{"event_id", event}, {"day", other}});
    }
    // At end_time itself the event is already over, so both lists are empty at that second and not
    // one later.
    Now = Ask("/seven_sign/getList")["end_time"].AsLong();
    EXPECT_TRUE(Ask("/seven_sign/getList")["task_list"].Elements().empty());
    EXPECT_TRUE(Ask("/new_player_task/getList")["task_list"].Elements().empty());
}

TEST_F(Adventure, AVeteranHasSomethingWaitingEverywhere) {
    Begin(true);
    const Json entry = Enter();
    EXPECT_GT(entry["quest_progress"].AsInt(), 0);
    EXPECT_GT(entry["monster_girls"].Elements().size(), 12u);
    // An unfilled place in the team would show up as an empty uid.
    EXPECT_FALSE(Contains(entry["team_atk"].AsTextList(), ""));
    EXPECT_EQ(Ask("/town/info", {{"id", 0}})["buildings"].Elements().size(), 8u);
    for (const char* path : {"/daily/getAllReward", "/new_player_task/getAllReward", "/battle/dan_all_reward",
                             "/player/skill_upgrade"}) {
        EXPECT_FALSE(Ask(path)["item_list"].Elements().empty()) << path;
    }
    Ask("/town/product_all");
    // Buildings and slots are numbered from 1, while id 0 in /town/info above asks for the whole
    // town.
    for (int building = 1; building <= 8; ++building) Ask("/town/upgrade", {{"id", building}});
    for (int slot = 1; slot <= 8; ++slot) Ask("/player/slot_upgrade", {{"slot", slot}});
    Ask("/battle/boss", {{"id", BossBattleCfg::AllData().front()->Id}});
}

}  // namespace
}  // namespace standin
