// The store's operations on stages, the day boss, the arena, the tower and the teams.

#include <algorithm>

#include "battle/director/BattleManager.h"
#include "data/items/BagManager.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Console.h"
#include "engine/core/Json.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/TimerManager.h"
#include "framework/Util.h"
#include "net/GameClientManager.h"

namespace {

// The girls of a server's team past its places have no place beside the hero: neither the editor nor the fight will
// see them, so they are named where they are cut.
void LogCutGirls(std::string_view team, std::span<const std::string> uids, std::size_t places) {
    // subspan needs an offset inside the span, so a team that fits its places has to return before
    // the cut is taken.
    if (uids.size() <= places) return;
    const auto cut = Where(uids.subspan(places), [](const std::string& uid) { return !uid.empty(); });
    if (!cut.empty()) Console::Error("{0}队伍人数超出站位,舍弃:{1}", team, Join(cut, ","));
}

}  // namespace

void GameDataManager::SetChapterAndLevel(int chapter, int level) {
    CurChapter = chapter;
    CurLevel = level;
    // Pairs compare the chapter first and the level second. From a record of 2-10, stage 3-1
    // raises it, while going back to 1-5 changes only the current stage.
    if (std::pair(chapter, level) > std::pair(MaxChapter, MaxLevel)) {
        MaxChapter = chapter;
        MaxLevel = level;
    }
    // The quest is given the furthest stage, not the one just entered, so replaying an early stage
    // does not report lower progress.
    QuestManager::Instance().RecordQuest(E_QuestType::ChapterAndLevel, {MaxChapter, MaxLevel});
    BattleManager::Instance().ChangeScene(chapter, level);
}

bool GameDataManager::HasPassed(int chapter, int level) const {
    // The comparison is strict: with the furthest stage at 3-4, 3-3 counts as passed but 3-4
    // itself does not.
    return std::pair(MaxChapter, MaxLevel) > std::pair(chapter, level);
}

void GameDataManager::RefreshDayBoss(int count, int64_t refreshTime) {
    BossChallengeCount = count;
    BossChallengeRefreshTime = refreshTime;
    ActionManager::Instance().Invoke(EventKey::RefreshDayBoss);
    ArmRefetch(_dayBossTimer, refreshTime, [] { GameClientManager::Instance().UpdateDayBoss(); });
}

void GameDataManager::RefreshGirlChallenge(int count, int64_t refreshTime,
                                           std::vector<std::shared_ptr<PlayerData>> opponents) {
    // The fields are set before the event goes out, so a listener that reads the store finds the
    // new values.
    GirlChallengeCount = count;
    GirlChallengeRefreshTime = refreshTime;
    GirlChallengeDataList = std::move(opponents);
    ActionManager::Instance().Invoke(EventKey::RefreshGirlChallenge);
    // With a time below 1 there is no moment to count down to, so the data is stored and announced
    // but no re-fetch is armed.
    if (refreshTime < 1) return;
    ArmRefetch(_girlChallengeTimer, refreshTime, [] { GameClientManager::Instance().UpdateGirlChallenge(); });
}

/// The reply to a re-fetch arms the next one, so a timer that is left running would multiply.
void GameDataManager::ArmRefetch(TimerPtr& timer, int64_t refreshTime, Action refetch) {
    TimerManager::RemoveListener(timer);
    // refreshTime is a point in time, while the listener takes a delay, so it is turned into the
    // seconds left until then.
    timer = TimerManager::Instance().AddListener(this, static_cast<float>(Util::GetTimeCountDownSeconds(refreshTime)),
                                                 std::move(refetch));
}

void GameDataManager::RefreshPlayerDan(int danLv, int danExp) {
    PlayerDanLv = danLv;
    PlayerDanExp = danExp;
    // The maximum never falls here: after level 5, a drop to 3 leaves it at 5.
    PlayerMaxDanLv = std::max(PlayerMaxDanLv, danLv);
}

void GameDataManager::RefreshDanRewardGetted(const Json& rewardIds) {
    const std::vector<int> ids = rewardIds.AsIntList();
    // The reply replaces the set instead of adding to it, so it has to list all the rewards
    // already claimed. Duplicate ids collapse into one.
    DanGettedRewardSet = std::set(ids.begin(), ids.end());
}

void GameDataManager::RefreshAtkTeam(const Json& uids) {
    const std::vector<std::string> team = uids.AsTextList();
    // The loop runs over the store's three places, not over the reply, so a reply with a single
    // uid leaves the other two places empty.
    for (size_t place = 0; place < TeamAtk.size(); ++place) TeamAtk[place] = ElementOr(team, place);
    LogCutGirls("竞技场", team, TeamAtk.size());
    // This looks the girls up in the bag, so they must have been added before the team is read.
    // Otherwise their places would be emptied.
    FreeMissingGirls(TeamAtk);
    RefreshTeamPowerPoint();
}

void GameDataManager::RefreshTeamPowerPoint() {
    // The sum is rebuilt from zero on each call. A place whose uid finds no item in the bag adds
    // nothing.
    GirlTeamPowerPoint = 0;
    for (const std::string& uid : TeamAtk) {
        const BagItemPtr girl = BagManager::Instance().GetBagItemByUniqueId(uid);
        if (girl) GirlTeamPowerPoint += BattleManager::GetGirlPowerPoint(*girl);
    }
    ActionManager::Instance().Invoke(EventKey::RefreshGirlTeamPowerPoint);
}

void GameDataManager::RefreshTowerData(int challengeCount, std::map<int, int> maxLayers,
                                       std::vector<std::string> team) {
    TowerMaxLayerDict = std::move(maxLayers);
    TowerChallengeCount = challengeCount;
    std::copy_n(team.begin(), std::min(team.size(), TowerTeamAtk.size()), TowerTeamAtk.begin());
    LogCutGirls("爬塔", team, TowerTeamAtk.size());
    FreeMissingGirls(TowerTeamAtk);
    // The server's team is kept whole, including girls who were cut or freed above, so a freed
    // place makes IsTowerTeamChanged return true. The move comes last because the copy and the log
    // still read the team.
    RecordServerTowerTeam(std::move(team));
}

bool GameDataManager::IsTowerTeamChanged() const {
    for (size_t place = 0; place < TowerTeamAtk.size(); ++place) {
        // Just the editable places are compared, and a shorter server team is filled up with empty
        // ones. Girls past the last place therefore never count as a change.
        if (TowerTeamAtk[place] != ElementOr(_serverTowerTeamAtk, place)) return true;
    }
    return false;
}

void GameDataManager::DropMissingGirls() {
    FreeMissingGirls(TowerTeamAtk);
    for (const auto& [id, building] : _buildingDataDict) {
        // The town's attributes and the arena team's power are derived from these places, so each
        // is worked out again only if a place was really freed.
        if (FreeMissingGirls(building->GirlList)) _attrDict.Refresh(*building);
    }
    if (FreeMissingGirls(TeamAtk)) RefreshTeamPowerPoint();
}

bool GameDataManager::FreeMissingGirls(std::span<std::string> places) {
    bool freed = false;
    for (std::string& uid : places) {
        // An empty place is skipped and does not count as freed, so a second call over an
        // unchanged bag returns false and triggers no recalculation.
        if (uid.empty() || BagManager::Instance().GetBagItemByUniqueId(uid)) continue;
        uid.clear();
        freed = true;
    }
    return freed;
}
