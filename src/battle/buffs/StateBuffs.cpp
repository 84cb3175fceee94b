/*
 * Implements the buffs that switch something on in the target at mount and off again at demount: a
 * stun, a shield, a set of refused status types or an extra skill. Buff calls these hooks only
 * while there is a target.
 */
#include "battle/buffs/StateBuffs.h"

#include <utility>

#include "battle/fighters/Character.h"
#include "battle/skills/SkillFactory.h"
#include "data/config/SkillTables.h"
#include "data/config/CfgHandle.h"
#include "engine/core/Numbers.h"

void StunBuff::OnMount(Character& target) { target.Stun(); }

void StunBuff::OnDemount(Character& target) { target.Unstun(); }

void ShieldBuff::SetResidueShield(float value) {
    _value = value;
    // A spent shield ends its buff at once, whatever life is left.
    if (_value <= 0) Demount();
}

void ShieldBuff::OnMount(Character& target) { target.RefreshHpBar(); }

void ShieldBuff::OnDemount(Character& target) { target.RefreshHpBar(); }

void IgnoreStatusTypeBuff::OnMount(Character& target) { target.AddIgnoreStatusTypeBuff(TypeList()); }

// Builds the list again from the same row, so it matches what OnMount added.
void IgnoreStatusTypeBuff::OnDemount(Character& target) { target.RemoveIgnoreStatusTypeBuff(TypeList()); }

std::vector<int> IgnoreStatusTypeBuff::TypeList() const {
    std::vector<int> types;
    for (const float value : m_Cfg->Value1) types.push_back(RoundToInt(value));
    return types;
}

void MountSkillBuff::OnMount(Character& target) {
    const std::vector<float>& values = m_Cfg->Value1;
    const SkillCfg* cfg = values.size() < 2 ? nullptr : CfgHandle::GetSkillCfg(Saturate(values[0]), Saturate(values[1]));
    if (!cfg) return;
    _skill = SkillFactory::CreateSkill(*cfg, Target());
    target.RegistSkill(_skill);
}

// Letting go of the skill keeps the pooled buff from holding on to it.
void MountSkillBuff::OnDemount(Character& target) { target.UnregistPassivitySkill(std::exchange(_skill, nullptr)); }
