#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleTypes.h"
#include "engine/core/Json.h"
#include "engine/core/Singleton.h"

class SkillAction;
struct SkillCfg;
struct SkillProcessGroupCfg;

// Builds skills from the tables.
class SkillFactory : public Singleton<SkillFactory> {
public:
    // Keeps the records of the skill data asset by id. Skills are not built from them.
    void InitSkill(std::string_view dataJson);

    static SkillPtr CreateSkill(const SkillCfg& skillCfg, const CharacterPtr& owner);
    // Null for a kind of step that has no class.
    static std::unique_ptr<SkillAction> CreateSkillAction(const SkillProcessGroupCfg& actionData, Skill& skill);
    // The rows of "id:level" texts, each followed by those of its passives.
    static std::vector<const SkillCfg*> ChangeToSkillCfg(const std::vector<std::string>& skillList);

private:
    std::map<int, Json> _skillDataDict;
};
