/*
 * Answers the screens' questions about skills by joining the player's records with the skill
 * tables, and carries out slot changes locally. The lists hold shared pointers, so a record taken
 * from here is the store's own object, except for the placeholders All makes for skills not
 * learned. MoveToSlot is the one function that changes records, and it announces the change by
 * event.
 */
#include "screens/hero/skills/HeroSkills.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "data/config/CfgHandle.h"
#include "data/config/SkillTables.h"
#include "data/items/ItemHandle.h"
#include "data/player/GameDataManager.h"
#include "data/quests/QuestManager.h"
#include "engine/core/Text.h"
#include "engine/render/Sprite.h"
#include "framework/ActionManager.h"
#include "framework/SpriteHandle.h"
#include "framework/TextHandle.h"

namespace HeroSkills {

SkillDataList All() {
    SkillDataList skills = GameDataManager::Instance().GetAllSkillDataList();
    // The cost row of level 1 stands for its whole group, so each skill is considered once. Those
    // the player already has are skipped by id.
    for (const SkillXCostCfg* row : SkillXCostCfg::GetGroupDataListByGroupId("Group_Level", 1)) {
        if (std::ranges::find(skills, row->Group_id, &SkillServerData::Id) != skills.end()) continue;
        skills.push_back(std::make_shared<SkillServerData>(SkillServerData{.Id = row->Group_id}));
    }
    return skills;
}

SkillDataList Sorted(SkillDataList skills, Order order) {
    const auto sortBy = [&](int (*key)(const SkillServerData&), int sign) {
        std::ranges::stable_sort(skills, std::less(), [=](const SkillDataPtr& skill) {
            // False sorts before true, so learned skills lead whatever the sign. Levels 3, 0 and 7
            // in descending order get the keys (false, -3), (true, 0) and (false, -7), which gives
            // 7, 3, 0. Equal keys keep their earlier order.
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

// If several records name the slot, the last one wins.
SkillDataPtr GetEquipSkill(int slot) {
    SkillDataPtr found;
    for (const SkillDataPtr& skill : GameDataManager::Instance().GetAllSkillDataList()) {
        if (skill->Slot == slot) found = skill;
    }
    return found;
}

void MoveToSlot(int id, int slot) {
    for (const SkillDataPtr& skill : GameDataManager::Instance().GetAllSkillDataList()) {
        // Clearing must come before setting: a skill that is already in this slot is set to 0 and
        // then put straight back. With slot 0 the second test takes the skill out.
        if (skill->Slot == slot) skill->Slot = 0;
        if (skill->Id == id) skill->Slot = slot;
    }
    // Taking a skill out does not count towards the quest.
    if (slot > 0) QuestManager::Instance().RecordQuest(E_QuestType::EquipSkill);
    ActionManager::Instance().Invoke(EventKey::RefreshPlayerSkill);
}

const SkillCfg* CfgOf(const SkillServerData& skill) { return CfgHandle::GetSkillCfg(skill.Id, std::max(skill.Lv, 1)); }

const SkillXCostCfg* NextCost(const SkillServerData& skill) { return SkillXCostCfg::GetExact(skill.Id, skill.Lv + 1); }

bool CanLevelUp(const SkillServerData& skill) {
    const SkillXCostCfg* cost = NextCost(skill);
    // Experience already gathered counts like items: with a cost of 10 and 4 experience, 6 items
    // are enough. Without a next row the answer is false.
    return cost && ItemHandle::GetItemCount(cost->Cost) + skill.Exp >= cost->CostCount;
}

std::string LevelText(int lv) { return Format("{0} {1}", TextHandle::GetText("等级"), lv); }

const Sprite* Icon(const SkillServerData& skill) {
    const SkillCfg* cfg = CfgOf(skill);
    return cfg ? Sprite::Load(cfg->Icon) : nullptr;
}

const Sprite* Frame(int id, int lv) {
    const SkillXCostCfg* row = CfgHandle::GetSkillXCostCfg(id, lv);
    // An id and level without a cost row get the frame of quality 0.
    return SpriteHandle::GetItemFrameSprite(row ? row->Quality : 0);
}

const Sprite* NextFrame(const SkillServerData& skill) { return Frame(skill.Id, skill.Lv + (NextCost(skill) ? 1 : 0)); }

}  // namespace HeroSkills
