/*
 * Builds skills from config. ChangeToSkillCfg turns "id:level" texts into rows, including the
 * passives those rows name; CreateSkill makes a skill of one row, and the Skill constructor calls
 * back into CreateSkillAction for each of its steps. InitSkill separately stores JSON records by
 * their Id.
 */
#include "battle/skills/SkillFactory.h"

#include "battle/Nesting.h"
#include "battle/skills/BuffSkillActions.h"
#include "battle/skills/FighterSkillActions.h"
#include "battle/skills/ShowSkillActions.h"
#include "battle/skills/Skill.h"
#include "battle/skills/StrikeSkillActions.h"
#include "data/config/CfgHandle.h"
#include "data/config/SkillTables.h"
#include "engine/core/Console.h"
#include "engine/core/Text.h"

namespace {

// "1001:2" gives id 1001 at level 2. "1001" alone has no level, so it is logged and gives null.
// Anything after a second colon is ignored.
const SkillCfg* FindRow(const std::string& text) {
    const auto parts = Split(text, ':');
    const auto id = ParseNumber<int>(parts[0]);
    const auto level = parts.size() > 1 ? ParseNumber<int>(parts[1]) : std::nullopt;
    if (id && level) return CfgHandle::GetSkillCfg(*id, *level);
    Console::Error("技能配置错误:{}", text);
    return nullptr;
}

// Adds each row followed by its passives, and theirs in turn: if A names B, the list A, C becomes
// A, B, C. Rows are not compared, so one named twice appears twice.
void AppendRows(const std::vector<std::string>& skillList, std::vector<const SkillCfg*>& rows) {
    for (const std::string& text : skillList) {
        // Lives until the end of the loop body and so spans the recursive call below; a skill that
        // names itself as a passive stops at the depth limit instead of recursing forever.
        const Nesting nesting;
        const SkillCfg* row = nesting.TooDeep() ? nullptr : FindRow(text);
        // One entry without a row is passed over and the rest of the list still counts.
        if (!row) continue;
        rows.push_back(row);
        AppendRows(row->Passivity, rows);
    }
}

}  // namespace

void SkillFactory::InitSkill(std::string_view dataJson) {
    // A later record with the same Id replaces the earlier one.
    for (const Json& record : Json::Parse(dataJson)["DataList"].Elements()) _skillDataDict[record["Id"].AsInt()] = record;
}

SkillPtr SkillFactory::CreateSkill(const SkillCfg& skillCfg, const CharacterPtr& owner) {
    // The skill keeps a reference to the row, not a copy, so the row must outlive it. It has to be
    // owned by a shared_ptr for shared_from_this to work.
    return std::make_shared<Skill>(skillCfg, owner);
}

// Called while the skill is still being constructed, so a step's constructor may use only what is
// set by then, such as the Cfg behind Id(). The step keeps references to both the row and the
// skill.
std::unique_ptr<SkillAction> SkillFactory::CreateSkillAction(const SkillProcessGroupCfg& actionData, Skill& skill) {
    using Type = E_SkillActionType;
    switch (actionData.SkillActionType) {
        case Type::Damage: return std::make_unique<DamageSkillAction>(actionData, skill);
        case Type::Audio: return std::make_unique<PlayAudioSkillAction>(actionData, skill);
        case Type::Effect: return std::make_unique<EffectSkillAction>(actionData, skill);
        case Type::Buff: return std::make_unique<BuffSkillAction>(actionData, skill);
        case Type::Bullet: return std::make_unique<BulletSkillAction>(actionData, skill);
        case Type::RecoverHp: return std::make_unique<RecoverHpSkillAction>(actionData, skill);
        case Type::ChangeAttr: return std::make_unique<ChangeAttrSkillAction>(actionData, skill);
        case Type::Dead: return std::make_unique<DeadSkillAction>(actionData, skill);
        case Type::RemoveBuff: return std::make_unique<RemoveBuffSkillAction>(actionData, skill);
        case Type::RemoveBuffByStatusType: return std::make_unique<ClearBuffByStatusTypeSkillAction>(actionData, skill);
        case Type::BuffBoom: return std::make_unique<BuffBoomSkillAction>(actionData, skill);
        case Type::RefreshBuff: return std::make_unique<RefreshBuffSkillAction>(actionData, skill);
        case Type::ShakeCamera: return std::make_unique<ShakeCameraSkillAction>(actionData, skill);
        case Type::RemovePassivitySkill: return std::make_unique<RemovePassivitySkillAction>(actionData, skill);
        // Types without a case give null, which the Skill constructor skips. A new kind of step
        // needs a case here before any row can select it.
        default: return nullptr;
    }
}

// The pointers refer to the config's own rows; the caller must not delete them.
std::vector<const SkillCfg*> SkillFactory::ChangeToSkillCfg(const std::vector<std::string>& skillList) {
    std::vector<const SkillCfg*> rows;
    AppendRows(skillList, rows);
    return rows;
}
