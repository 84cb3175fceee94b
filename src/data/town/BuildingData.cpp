/*
 * Answers questions about one town building from its record and the architecture table, and takes
 * care of stopping its slots before they are dropped.
 */
#include "data/town/BuildingData.h"

#include <algorithm>

#include "data/config/TownTables.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"

namespace {

constexpr int UnlocksRecipes = 2;

}  // namespace

int BuildingData::WorkerCount() const {
    return static_cast<int>(std::ranges::count(GirlList, false, &std::string::empty));
}

// Reads the rows of all levels, whatever Lv is. The set merges recipes named twice, and an entry
// that is not a number is logged and skipped.
std::set<int> BuildingData::GetUnlockFormula() const {
    std::set<int> recipes;
    for (const ArchitectureCfg* level : ArchitectureCfg::GetGroupDataListByGroupId("Group_Id", Id)) {
        if (level->ChangeType != UnlocksRecipes) continue;
        for (const std::string& entry : level->ChangeParm) {
            if (const auto recipe = ParseNumber<int>(entry)) {
                recipes.insert(*recipe);
            } else {
                Console::Error("配方id配置错误,建筑id：{0},等级：{1} 字段:{2}", Id, Lv, entry);
            }
        }
    }
    return recipes;
}

void BuildingData::ClearSlots() {
    // Must come before the clear, which loses the pointers needed to reach the timers.
    for (const auto& slot : BuildList) slot->CancelBuild();
    BuildList.clear();
}

const ArchitectureCfg* ArchitectureHandle::GetArchitectureCfg(int architectureId, int architectureLevel) {
    // Negative levels are looked up as level 0.
    return ArchitectureCfg::GetExact(architectureId, std::max(architectureLevel, 0));
}
