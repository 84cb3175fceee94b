#include "screens/hero/skills/HeroSkills.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/config/CfgHandle.h"
#include "data/config/SkillTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "framework/SpriteHandle.h"

namespace HeroSkills {

SkillDataList All() {
    SkillDataList skills = GameDataManager::Instance().GetAllSkillDataList();
    for (const SkillXCostCfg* row : SkillXCostCfg::GetGroupDataListByGroupId("Group_Level", 1)) {
        if (std::ranges::find(skills, row->Group_id, &SkillServerData::Id) != skills.end()) continue;
        skills.push_back(std::make_shared<SkillServerData>(SkillServerData{.Id = row->Group_id}));
    }
    return skills;
}

SkillDataList Sorted(SkillDataList skills, Order order) {
    const auto sortBy = [&](int (*key)(const SkillServerData&), int sign) {
        std::ranges::stable_sort(skills, std::less(), [=](const SkillDataPtr& skill) {
            return std::pair(skill->Lv <= 0, sign * key(*skill));
        });
    };
    const auto level = [](const SkillServerData& skill) { return skill.Lv; };
    const auto quality = [](const SkillServerData& skill) {
        const SkillQualityCfg* row = SkillQualityCfg::GetDataById(skill.Id);
        return row ? row->Quality : 0;
    };
    switch (order) {
        case Order::QualityAscending: sortBy(quality, 1); break;
        case Order::QualityDescending: sortBy(quality, -1); break;
        case Order::LevelAscending: sortBy(level, 1); break;
        case Order::LevelDescending: sortBy(level, -1); break;
    }
    return skills;
}

const SkillXCostCfg* NextCost(const SkillServerData& skill) { return SkillXCostCfg::GetExact(skill.Id, skill.Lv + 1); }

bool CanLevelUp(const SkillServerData& skill) {
    const SkillXCostCfg* cost = NextCost(skill);
    return cost && ItemHandle::GetItemCount(cost->Cost) + skill.Exp >= cost->CostCount;
}

const Sprite* Frame(int id, int lv) {
    const SkillXCostCfg* row = CfgHandle::GetSkillXCostCfg(id, lv);
    return SpriteHandle::GetItemFrameSprite(row ? row->Quality : 0);
}

const Sprite* NextFrame(const SkillServerData& skill) { return Frame(skill.Id, skill.Lv + (NextCost(skill) ? 1 : 0)); }

}  // namespace HeroSkills
