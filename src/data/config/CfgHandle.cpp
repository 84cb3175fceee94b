/*
 * Finds single configuration rows by a pair of group keys and parses item amounts. The row lookups
 * share First, which asks the record's table for the rows matching both columns and takes the
 * first. They differ only in record and column names, apart from the attribute lookup, which also
 * logs a miss.
 */
#include "data/config/CfgHandle.h"

#include "data/config/ChallengeTables.h"
#include "data/config/EquipTables.h"
#include "data/config/SkillTables.h"
#include "data/config/StageTables.h"
#include "data/config/TownTables.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"

namespace CfgHandle {
namespace {

// Column names must be spelled exactly as the record's fields, since they are compared as text:
// some tables have Group_Id, others Group_id. Null means that no row was left, so callers must
// check.
template <class T>
const T* First(const char* firstColumn, int first, const char* secondColumn, int second) {
    const auto rows = T::GetGroupDataListByGroupDict(
        typename T::template Criteria<int>{{firstColumn, first}, {secondColumn, second}});
    return rows.empty() ? nullptr : rows.front();
}

}  // namespace

const ArchitectureCfg* GetArcCfg(int id, int lv) { return First<ArchitectureCfg>("Group_Id", id, "Group_Lv", lv); }

const SkillCfg* GetSkillCfg(int id, int lv) { return First<SkillCfg>("Group_Id", id, "Group_Lv", lv); }

const SkillXCostCfg* GetSkillXCostCfg(int id, int lv) {
    return First<SkillXCostCfg>("Group_id", id, "Group_Level", lv);
}

const AttributeSetCfg* GetAttributeSetCfg(int id, int lv) {
    const auto* row = First<AttributeSetCfg>("Group_Id", id, "Group_Lv", lv);
    // Logged only when no row at all comes back; a row found by passing over an unknown level
    // gives no message here.
    if (!row) Console::Error("不存在的属性组，id：{0},lv:{1}", id, lv);
    return row;
}

const GameLevelCfg* GetLevelCfg(int chapter, int level) {
    return First<GameLevelCfg>("Group_ChapterID", chapter, "Group_LevelID", level);
}

const EquipPositionCfg* GetEquipPositionCfg(int id, int lv) {
    return First<EquipPositionCfg>("Group_id", id, "Group_Level", lv);
}

const EquipSuitCfg* GetSuitCfg(int suitId, int num) {
    return First<EquipSuitCfg>("Group_id", suitId, "Group_num", num);
}

const ArcAFKCfg* GetArcAfkCfg(int id, int lv) { return First<ArcAFKCfg>("Group_id", id, "Group_Level", lv); }

const TowerCfg* GetTowerCfg(int towerId, int towerLayer) {
    return First<TowerCfg>("Group_TowerID", towerId, "Group_NumberOfPlies", towerLayer);
}

std::optional<ItemAmount> ParseItem(std::string_view text) {
    // Pieces after the second are ignored: "1001:5:9" gives item 1001, count 5. A lone "1001", or
    // a piece that is not a number, ends in the error below.
    if (const std::vector<std::string> pieces = Split(text, ':'); pieces.size() >= 2) {
        const auto id = ParseNumber<int>(pieces[0]);
        const auto count = ParseNumber<std::int64_t>(pieces[1]);
        if (id && count) return ItemAmount{*id, *count};
    }
    Console::Error("道具配置错误，无法转换");
    return std::nullopt;
}

}  // namespace CfgHandle
