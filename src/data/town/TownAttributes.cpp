/*
 * Keeps one table of attribute values per building and sums across them on request. Refresh
 * rebuilds a building's table from its lowest level's base values, the changes of the levels
 * reached and the bonuses of its workers. A change of level or workers shows in Get only after
 * Refresh has run again.
 */
#include "data/town/TownAttributes.h"

#include <algorithm>
#include <utility>

#include "data/config/TownTables.h"
#include "data/items/BagManager.h"
#include "data/town/BuildingData.h"
#include "data/town/TownTalents.h"
#include "engine/core/Console.h"
#include "engine/core/Lists.h"
#include "engine/core/Text.h"

namespace {

constexpr int ChangesAttributes = 1;

std::vector<std::pair<E_PlayerAttr, float>> ReadAttributes(const std::vector<std::string>& texts, int buildingId) {
    std::vector<std::pair<E_PlayerAttr, float>> attributes;
    for (const std::string& text : texts) {
        const auto parts = Split(text, ':');
        const auto id = ParseNumber<int>(parts.front());
        const auto value = ParseNumber<float>(ElementOr(parts, 1));
        if (id && value) {
            attributes.emplace_back(static_cast<E_PlayerAttr>(*id), *value);
        } else {
            Console::Error("建筑变更属性配置错误,建筑id：{0} 字段:{1}", buildingId, text);
        }
    }
    return attributes;
}

}  // namespace

void TownAttributes::Refresh(const BuildingData& building) {
    auto levels = ArchitectureCfg::GetGroupDataListByGroupId("Group_Id", building.Id);
    if (levels.empty()) return;
    // The base values are taken from the front row, so the lowest level has to come first.
    std::ranges::stable_sort(levels, {}, &ArchitectureCfg::Group_Lv);

    // Kept apart from the total, because the worker check below must see only the attributes the
    // building starts with, not those added by upgrades.
    Values base;
    for (const auto& [attr, value] : ReadAttributes(levels.front()->BaseAttr, building.Id)) base[attr] = value;

    // Assigning discards the previous result, so repeated refreshes do not add up.
    Values& total = _byBuilding[building.Id] = base;
    for (const ArchitectureCfg* level : levels) {
        // At level 3, a base of 0.1 and rows of 0.05 at levels 2, 3 and 4 make 0.2; the row for
        // level 4 is left out.
        if (level->Group_Lv > building.Lv || level->ChangeType != ChangesAttributes) continue;
        for (const auto& [attr, value] : ReadAttributes(level->ChangeParm, building.Id)) total[attr] += value;
    }

    // A worker helps only with what her own building does.
    for (const std::string& uid : building.GirlList) {
        const BagItemPtr girl = BagManager::Instance().GetBagItemByUniqueId(uid);
        if (!girl) continue;
        for (const TownBonus& bonus : GetTownBonuses(*girl)) {
            if (base.contains(bonus.Attr)) total[bonus.Attr] += bonus.Value;
        }
    }
}

float TownAttributes::Get(E_PlayerAttr attr) const {
    float sum = 0;
    for (const auto& [building, values] : _byBuilding) {
        if (const auto found = values.find(attr); found != values.end()) sum += found->second;
    }
    return sum;
}
