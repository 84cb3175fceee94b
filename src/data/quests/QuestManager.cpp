/*
 * Keeps the quest lines and sign-in days, and spreads game events over them. The Init functions
 * replace a whole line at once, RecordQuest offers a report to each quest, and the reward
 * functions mark claims or pass the main quest's completion to the server and the tutorial. Lists
 * are copied freely, but the copies share their quests through QuestPtr, so a change made through
 * one shows in the other.
 */
#include "data/quests/QuestManager.h"

#include <algorithm>
#include <ranges>

#include "data/config/QuestTables.h"
#include "data/progress/GuideManager.h"
#include "data/quests/QuestFactory.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"
#include "framework/ActionManager.h"
#include "framework/EventKey.h"
#include "framework/SaveData.h"
#include "net/GameClientManager.h"

namespace {

// True means that the quest took the report, not that its progress moved: a kind may still ignore
// a report about another building or skill.
bool PassOn(Quest& quest, E_QuestType type, const std::vector<int>& report) {
    if (quest.Type != type || !quest.TakesReports()) return false;
    quest.RecordProgress(report);
    return true;
}

// Works on a copied list too, since the quests are shared. The search runs from the back, so of
// two quests with the same id the later one is marked. An unknown id is ignored silently, an
// unfinished quest is logged and left unclaimed.
void MarkClaimed(const QuestList& quests, int id) {
    const QuestPtr quest =
        FirstWhere(quests | std::views::reverse, [id](const QuestPtr& each) { return each->Id == id; });
    if (!quest) return;
    if (quest->IsSuccess()) {
        quest->IsGetedReward = true;
    } else {
        Console::Error("任务未完成:{0}", id);
    }
}

}  // namespace

void QuestManager::Reset() {
    CurQuest.reset();
    InitDayQuest({}, {});
    InitNewPlayerQuestList({}, {}, 0);
    SignInDataList.clear();
    CurDay = 0;
    SignInEndTime = 0;
}

void QuestManager::RecordQuest(E_QuestType type, const std::vector<int>& valueList) {
    // Over copies, since a quest's listeners may replace the lists.
    for (const QuestPtr& quest : QuestList(DayQuestList)) PassOn(*quest, type, valueList);
    for (const QuestPtr& quest : GetTotalNewPlayerQuest()) PassOn(*quest, type, valueList);

    // The local pointer keeps the quest alive if a listener replaces CurQuest while the report is
    // handled, and makes sure that the progress saved below belongs to the quest that took it.
    // Just the main quest is saved locally.
    if (const QuestPtr quest = CurQuest; quest && PassOn(*quest, type, valueList)) {
        SaveData::Instance().SetQuestProgress(quest->Id, quest->Progress);
        SaveData::Save();
    }
}

void QuestManager::InitCurQuest(int questId, int progress) {
    if (progress <= 0) progress = SaveData::Instance().GetQuestProgress(questId);
    // An id without a row is how the server says that the line is finished.
    const TaskCfg* row = TaskCfg::GetDataById(questId);
    CurQuest = row ? QuestFactory::CreateQuest(questId, static_cast<E_QuestType>(row->Type), progress, row->TypeValue)
                   : nullptr;
    // Sent after the assignment, so listeners see the new quest, and also when there is none, so
    // that they can clear the old one.
    ActionManager::Instance().Invoke(EventKey::RefreshQuest);
}

void QuestManager::GetQuestReward() {
    if (!CurQuest || !CurQuest->IsSuccess()) return;
    // Taken before the call below, so the guide gets the id of the finished quest even if CurQuest
    // changes meanwhile.
    const int id = CurQuest->Id;
    GameClientManager::Instance().QuestSuccess(id);
    GuideManager::Instance().TriggerGuide(E_GuideTriggerType::QuestSuccess, id);
}

void QuestManager::InitDayQuest(QuestList questList, std::set<int> getRewardSet) {
    DayQuestList = std::move(questList);
    _dayGetedProgressRewardSet = std::move(getRewardSet);
}

void QuestManager::GetDayQuestReward(int taskId) { MarkClaimed(DayQuestList, taskId); }

void QuestManager::InitNewPlayerQuestList(OrderedMap<int, QuestList> questDict, std::set<int> getRewardSet,
                                          int64_t endTime) {
    NewPlayerQuestDict = std::move(questDict);
    _newPlayerGettedReward = std::move(getRewardSet);
    NewPlayerQuestEndTime = endTime;
}

// Gives 0 when there are no days.
int QuestManager::MaxDay() const {
    int last = 0;
    for (const auto& [day, quests] : NewPlayerQuestDict) last = std::max(last, day);
    return last;
}

QuestList QuestManager::GetNewPlayerQusetList(int day) const { return NewPlayerQuestDict.GetOr(day); }

QuestList QuestManager::GetTotalNewPlayerQuest() const {
    QuestList all;
    for (const auto& [day, quests] : NewPlayerQuestDict) all.insert(all.end(), quests.begin(), quests.end());
    return all;
}

void QuestManager::GetNewPlayerQuestReward(int taskId) { MarkClaimed(GetTotalNewPlayerQuest(), taskId); }

void QuestManager::InitSignInData(std::vector<SignInData> dataList, int curDay, int64_t endTime) {
    SignInDataList = std::move(dataList);
    CurDay = curDay;
    SignInEndTime = endTime;
    // Comes last, because listeners that ask HasSignInReward need both the list and the current
    // day.
    ActionManager::Instance().Invoke(EventKey::RefreshSignInData);
}

// A day missing from a filled list counts as unclaimed, but with no list at all each day counts as
// claimed. With days 1 and 2 claimed and day 3 not listed, HasSignInReward is true on day 3; after
// Reset it is false.
bool QuestManager::IsSignInRewardGetted(int day) const {
    const auto found = std::ranges::find(SignInDataList, day, &SignInData::Day);
    return found != SignInDataList.end() ? found->IsGettedReward : SignInDataList.empty();
}

bool QuestManager::HasSignInReward() const {
    for (int day = 1; day <= CurDay; ++day) {
        if (!IsSignInRewardGetted(day)) return true;
    }
    return false;
}
