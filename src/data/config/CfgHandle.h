#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct ArcAFKCfg;
struct ArchitectureCfg;
struct AttributeSetCfg;
struct EquipPositionCfg;
struct EquipSuitCfg;
struct GameLevelCfg;
struct SkillCfg;
struct SkillXCostCfg;
struct TowerCfg;

struct ItemAmount {
    int Id = 0;
    std::int64_t Count = 0;

    bool operator==(const ItemAmount&) const = default;
};

/// Lookups by two keys. A key that no row has is passed over, so a level beyond the table gives the first row of that
/// id. To learn whether a row exists, ask its table instead: SkillCfg::GetExact(id, lv).
namespace CfgHandle {

const ArchitectureCfg* GetArcCfg(int id, int lv);
const SkillCfg* GetSkillCfg(int id, int lv);
const SkillXCostCfg* GetSkillXCostCfg(int id, int lv);
const AttributeSetCfg* GetAttributeSetCfg(int id, int lv);
const GameLevelCfg* GetLevelCfg(int chapter, int level);
const EquipPositionCfg* GetEquipPositionCfg(int id, int lv);
const EquipSuitCfg* GetSuitCfg(int suitId, int num);
const ArcAFKCfg* GetArcAfkCfg(int id, int lv);
const TowerCfg* GetTowerCfg(int towerId, int towerLayer);

/// Reads an "item:count" list element; a malformed one is logged and gives nothing.
std::optional<ItemAmount> ParseItem(std::string_view text);

}  // namespace CfgHandle
