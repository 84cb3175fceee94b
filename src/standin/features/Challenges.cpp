/*
 * Settles won fights against the day boss and on tower floors. Both follow the same path: look up
 * the row, check the conditions, pay for the attempt, grant the prize and record the deeds. The
 * cost and the prize are joined in one list of changes for the client. The tries are counted in
 * role.Today and so start afresh with the day, while role.Tower keeps the floors and the team.
 */
#include "standin/features/Challenges.h"

#include "data/config/ChallengeTables.h"
#include "standin/features/Girls.h"
#include "standin/rules/Bag.h"
#include "standin/rules/Luck.h"
#include "standin/rules/Progress.h"
#include "standin/rules/Refusal.h"
#include "standin/rules/Wire.h"

namespace standin::challenges {
namespace {

/// A fight that began just before midnight still counts.
bool IsOpen(const TowerInfoCfg& tower, Time now) {
    const auto opensOn = [&](Time time) { return Contains(tower.OpenTime, Weekday(DayNumber(time))); };
    // For a tower open on Monday, a win reported on Tuesday at 00:05 counts, because ten minutes
    // earlier it was still Monday. From 00:10 on it no longer does.
    return opensOn(now) || opensOn(now - 10 * Minute);
}

// A template, because boss rows and tower rows are different types that share the Boss2 list.
template <class Fight>
void RecordWin(Role& role, E_QuestType kind, const Fight& fight) {
    RecordDeed(role, kind);
    // One main boss plus those listed in Boss2: two entries there count as three kills.
    RecordDeed(role, E_QuestType::KillMonster, 1 + static_cast<int>(fight.Boss2.size()));
}

}  // namespace

Json BossInfo(Role& role, const Form&) {
    return Json::Object({{"boss_count", role.Today.BossTries}, {"boss_time", Midnight(role.Now)}});
}

Json BeatBoss(Role& role, const Form& form) {
    const auto& boss = Row<BossBattleCfg>(form.Int("id"));
    // The client offers the first boss whatever the player's level.
    Require(&boss == BossBattleCfg::AllData().front() || PlayerLevel(role) >= boss.Level, "玩家等级不足");
    Items changes = PayForAttempt(role, DayBossAttempts, role.Today.BossTries);
    Append(changes, Grant(role, RollGroup(role.Dice, boss.RewardGroup)));
    RecordWin(role, E_QuestType::ChallengeDayBoss, boss);
    // Built after the payment, so that the reply shows the tries as they stand after this fight.
    return BossInfo(role, form).Set("item_list", Describe(changes));
}

Json TowerInfo(Role& role, const Form&) {
    const auto towers = Map(TowerInfoCfg::AllData(), [&](const TowerInfoCfg* tower) {
        // FloorsCleared holds the highest floor won, and the client is told the next one to fight:
        // 4 cleared gives layer 5.
        return Json::Object({{"tower_id", tower->Id}, {"layer_id", role.Tower.FloorsCleared[tower->Id] + 1}});
    });
    return Json::Object({{"use_num", role.Today.TowerTries}, {"list", towers}, {"tower_team", ListOf(role.Tower.Team)}});
}

Json ClearFloor(Role& role, const Form& form) {
    const auto& tower = Row<TowerInfoCfg>(form.Int("tower_id"));
    const auto& floor = Found(TowerCfg::GetExact(tower.Id, form.Int("layer_id")), "没有这一层");
    Require(IsOpen(tower, role.Now), "这座塔今天不开放");
    // Raises the count and compares the new value in one step. With 4 floors cleared, floor 5
    // alone passes, so floors can be neither repeated nor skipped.
    Require(floor.Group_NumberOfPlies == ++role.Tower.FloorsCleared[tower.Id], "只能挑战当前层");
    Items changes = PayForAttempt(role, TowerAttempts, role.Today.TowerTries);
    Append(changes, Grant(role, ParseAmounts(floor.Item)));
    RecordWin(role, E_QuestType::TowerBattleWin, floor);
    return ItemsReply(changes);
}

Json SaveTowerTeam(Role& role, const Form& form) {
    girls::LineUp(role, role.Tower.Team, form.List("tower_team"));
    return EmptyReply();
}

}  // namespace standin::challenges
