#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/config/CfgHandle.h"

/// Reads the named constants of GlobalConstCfg. A missing one is logged and gives 0 or an empty list; a number in it
/// that does not read is logged and counts as 0, in its place.
namespace GlobalConst {

int Int(const std::string& name);
std::vector<int> Ints(const std::string& name);

}  // namespace GlobalConst

/// Something that can be done a few times a day for free, and then at a rising price.
struct DailyAttempts {
    const char* FreeTimesName;
    const char* CostsName;

    int FreeTimes() const;
    /// The price of the next attempt after `used` ones today, the last price repeating; nothing while it is free.
    /// An item id or a count that does not read counts as 0.
    std::optional<ItemAmount> NextCost(int used) const;
};

constexpr DailyAttempts DayBossAttempts{"FreeBossBattleTimes", "BossBattleTimesCost"};
constexpr DailyAttempts TowerAttempts{"TowerBattleTimes", "TowerBattleTimesCost"};
constexpr DailyAttempts ArenaAttempts{"FreeMonsterGirlBattleTimes", "MonsterGirlBattleTimesCost"};
constexpr DailyAttempts QuickIdleAttempts{"FreePromptAFKTimes", "DiamondPromptAFKCost"};
