/*
 * Gives the quest, milestone, sign-in, mission and event records their tables.
 */
#include "data/config/QuestTables.h"

#include "data/config/CfgSchema.h"

CFG_TABLE(TaskCfg, Id, Text, Type, TypeValue, Reward, Skip);
CFG_TABLE(DailyTaskCfg, Id, Type, Value, Res, Reward, Skip);
CFG_TABLE(DailyTaskMilestoneCfg, Id, Item, Num, Reward);
// Group_Day is the one group column, so GetGroupDataListByGroupId(3) gives the quests of day 3.
CFG_TABLE(NewPlayerTaskCfg, Id, Group_Day, Type, Value, Res, Reward, Skip);
CFG_TABLE(NewPlayerTaskMilestoneCfg, Id, Item, Num, Reward);
CFG_TABLE(SevenDaySignCfg, Group_Id, Day, Item, Num, RewardBg, Imag1, Imag2);
CFG_TABLE(AdventureMissionCfg, Id, Order, Type, TaskValue, Name, Res, Reward, RewardItem);
CFG_TABLE(EventCfg, Id, Type, StrartType, EventId, ContinueTime, StartTime, EndTime);
