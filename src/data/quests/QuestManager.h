#pragma once

#include <cstdint>
#include <set>
#include <vector>

#include "data/quests/Quest.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Singleton.h"

struct SignInData {
    int GroupId = 0;  ///< the sign-in event, sent back when claiming
    int Day = 0;
    bool IsGettedReward = false;
};

/// Holds the three quest lines and the sign-in days, and passes game events on to the quests that count them.
class QuestManager : public Singleton<QuestManager> {
public:
    QuestPtr CurQuest;
    QuestList DayQuestList;
    OrderedMap<int, QuestList> NewPlayerQuestDict;  ///< by day
    int64_t NewPlayerQuestEndTime = 0;
    std::vector<SignInData> SignInDataList;
    int CurDay = 0;
    int64_t SignInEndTime = 0;

    /// Forgets the last role's quests.
    void Reset();
    void RecordQuest(E_QuestType type, const std::vector<int>& valueList = {});

    // The main quest. Without progress from the server, the locally saved one is used.
    void InitCurQuest(int questId, int progress);
    E_QuestType CurType() const { return CurQuest ? CurQuest->Type : E_QuestType::None; }
    void GetQuestReward();

    // Daily quests. The Get...Reward operations only mark a quest or a milestone as claimed.
    void InitDayQuest(QuestList questList, std::set<int> getRewardSet);
    void GetDayQuestReward(int taskId);
    void GetDayProgressReward(int id) { _dayGetedProgressRewardSet.insert(id); }
    bool IsDayProgressRewardIsGetted(int id) const { return _dayGetedProgressRewardSet.contains(id); }

    // Seven-day quests.
    void InitNewPlayerQuestList(OrderedMap<int, QuestList> questDict, std::set<int> getRewardSet, int64_t endTime);
    int MaxDay() const;
    /// Empty for a day without quests.
    QuestList GetNewPlayerQusetList(int day) const;
    QuestList GetTotalNewPlayerQuest() const;
    void GetNewPlayerQuestReward(int taskId);
    void GetNewPlayerProgressReward(int id) { _newPlayerGettedReward.insert(id); }
    bool IsNewPlayerProgressRewardIsGetted(int id) const { return _newPlayerGettedReward.contains(id); }

    // Sign-in.
    void InitSignInData(std::vector<SignInData> dataList, int curDay, int64_t endTime);
    bool IsSignInRewardGetted(int day) const;
    /// Whether any day up to the current one is still unclaimed.
    bool HasSignInReward() const;

private:
    std::set<int> _dayGetedProgressRewardSet;
    std::set<int> _newPlayerGettedReward;
};
