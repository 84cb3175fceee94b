#pragma once

#include <string>
#include <vector>

#include "data/config/JsonCfg.h"

/// A step of the main quest line.
struct TaskCfg : JsonCfg<TaskCfg> {
    int Id = 0;
    std::string Text;
    int Type = 0;  ///< an E_QuestType
    std::vector<int> TypeValue;
    std::vector<std::string> Reward;  ///< item:count
    int Skip = 0;                     ///< SkipCfg id
};

/// A daily quest.
struct DailyTaskCfg : JsonCfg<DailyTaskCfg> {
    int Id = 0;
    int Type = 0;  ///< an E_QuestType
    std::vector<int> Value;
    std::string Res;
    std::vector<std::string> Reward;  ///< item:count
    int Skip = 0;                     ///< SkipCfg id
};

/// A reward for daily activity points.
struct DailyTaskMilestoneCfg : JsonCfg<DailyTaskMilestoneCfg> {
    int Id = 0;
    int Item = 0;  ///< item id of the activity points
    int Num = 0;
    std::vector<std::string> Reward;  ///< item:count
};

/// A quest of the first seven days.
struct NewPlayerTaskCfg : JsonCfg<NewPlayerTaskCfg> {
    int Id = 0;
    int Group_Day = 0;  ///< day 1 to 7
    int Type = 0;       ///< an E_QuestType
    std::vector<int> Value;
    std::string Res;
    std::vector<std::string> Reward;  ///< item:count
    int Skip = 0;                     ///< SkipCfg id
};

/// A reward for seven-day activity points.
struct NewPlayerTaskMilestoneCfg : JsonCfg<NewPlayerTaskMilestoneCfg> {
    int Id = 0;
    int Item = 0;  ///< item id of the activity points
    int Num = 0;
    std::vector<std::string> Reward;  ///< item:count
};

/// The reward of one sign-in day.
struct SevenDaySignCfg : JsonCfg<SevenDaySignCfg> {
    int Group_Id = 0;  ///< sign-in event id
    int Day = 0;
    int Item = 0;  ///< item id
    int Num = 0;
    std::string RewardBg;
    std::string Imag1;
    std::string Imag2;
};

/// A side mission. Reserved: nothing reads it.
struct AdventureMissionCfg : JsonCfg<AdventureMissionCfg> {
    int Id = 0;
    int Order = 0;
    int Type = 0;
    std::string TaskValue;
    std::string Name;
    std::string Res;
    std::vector<int> Reward;
    std::vector<std::string> RewardItem;
};

/// A timed event. Reserved: nothing reads it.
struct EventCfg : JsonCfg<EventCfg> {
    int Id = 0;
    int Type = 0;
    int StrartType = 0;
    int EventId = 0;
    int ContinueTime = 0;
    std::string StartTime;
    std::string EndTime;
};
