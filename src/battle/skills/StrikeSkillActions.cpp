/*
 * Carries out the strikes of damage and bullet steps. OnReset fixes each living target's damage
 * and strike count; OnUpdate then either strikes once and ends, or runs a clock that sends out
 * volleys until the counts are used up. The base class decides when and whom to strike, and the
 * derived classes decide what a strike is: a direct hit that sets off further actions, or a bullet
 * that carries the hit.
 */
#include "battle/skills/StrikeSkillActions.h"

#include <algorithm>

#include "battle/bullets/BulletManager.h"
#include "battle/fighters/Character.h"
#include "battle/skills/Skill.h"
#include "engine/core/Numbers.h"

using Condition = E_SkillActionConditionType;

void StrikeSkillAction::OnReset() {
    for (const CharacterPtr& target : LivingTargets()) {
        // Calculated once per reset, so later volleys reuse this value even if the formula's
        // inputs have changed since.
        _valueDict[target->UniqueId] = Calculate(m_Data.StringValue1, target);
        if (m_Data.BoolValue1) _damageCountDict[target->UniqueId] = RoundToInt(Calculate(m_Data.StringValue2, target));
    }
}

E_SkillActionState StrikeSkillAction::OnUpdate(int deltaMs) {
    if (!m_Data.BoolValue1) {
        StrikeOnce();
        return E_SkillActionState::End;
    }
    // A clock at 0 marks the opening. Without the deltaMs test, a zero-length frame would leave
    // the clock at 0 and the next frame would open again.
    if (deltaMs > 0 && _timeCount == 0) Volley(true);
    _timeCount += deltaMs;
    if (_timeCount >= m_Data.IntValue3) {
        // The remainder is kept so that the rhythm does not drift. With 3 strikes 250 ms apart and
        // 100 ms frames, frame 1 opens, frame 3 reaches 300 and leaves 50, and frame 5 reaches 250
        // and makes the last strike.
        _timeCount -= m_Data.IntValue3;
        Volley(false);
        if (RestartsAfterVolley()) {
            Reset();
            return CurState();
        }
    }
    const bool hasMore = std::ranges::any_of(_damageCountDict, [](const auto& entry) { return entry.second > 0; });
    return hasMore ? E_SkillActionState::Running : E_SkillActionState::End;
}

// The opening volley strikes whatever the counts say.
void StrikeSkillAction::Volley(bool isOpening) {
    for (const CharacterPtr& target : TargetList()) {
        const auto count = _damageCountDict.find(UidOf(target));
        if (count == _damageCountDict.end() || (!isOpening && count->second < 1)) continue;
        // Goes from 3 to 2, and from 0 to 0 rather than below. The count drops even if the target
        // cannot be struck, so a dead target does not keep the step running.
        count->second = std::max(count->second, 1) - 1;
        if (CanStrike(target)) StrikeRepeated(target);
    }
}

bool StrikeSkillAction::CanStrike(const CharacterPtr& target) const {
    return IsLiving(target) && _valueDict.contains(target->UniqueId);
}

// Call only after CanStrike: at() throws for a target that has no stored damage.
HitData StrikeSkillAction::HitOn(const CharacterPtr& target) const {
    E_CritType critType = m_Data.CritType;
    if (critType == E_CritType::Custom) {
        critType = Calculate(m_Data.CritFormula, target) > 0 ? E_CritType::ForceCrit : E_CritType::NoneCrit;
    }
    return {_valueDict.at(target->UniqueId), m_Data.DamageType, m_Data.DamageEffectType, critType};
}

// Each kill is announced during the loop and the damage once at the end, with the whole target
// list, including those that were skipped. StrikeRepeated instead announces damage before the
// kill, for one target at a time.
void DamageSkillAction::StrikeOnce() {
    const CharacterList targets = TargetList();
    for (const CharacterPtr& target : targets) {
        if (!CanStrike(target)) continue;
        Damage(target);
        if (target->IsDeath()) m_Skill.TriggerAction(Condition::KillTarget, {target});
    }
    m_Skill.TriggerAction(Condition::DamageTarget, targets);
}

void DamageSkillAction::StrikeRepeated(const CharacterPtr& target) {
    Damage(target);
    m_Skill.TriggerAction(Condition::DamageTarget, {target});
    if (target->IsDeath()) m_Skill.TriggerAction(Condition::KillTarget, {target});
}

void DamageSkillAction::Damage(const CharacterPtr& target) {
    HitData hit = HitOn(target);
    // Scales the copy that HitOn returned, so repeated strikes do not compound the factor.
    if (m_Data.BoolValue2) hit.Damage *= m_Skill.TriggerValue;
    hit.OriginType = E_DamageOriginType{m_Data.IntValue1};
    BattleHandle::Damage(Owner(), target, hit);
}

void BulletSkillAction::StrikeOnce() {
    for (const CharacterPtr& target : TargetList()) {
        if (CanStrike(target)) StrikeRepeated(target);
    }
}

void BulletSkillAction::StrikeRepeated(const CharacterPtr& target) {
    // The hit, crit choice included, is settled at firing. shared_from_this requires the skill to
    // be owned by a shared_ptr.
    BulletManager::Instance().CreateBullet({Owner(), target, HitOn(target), m_Skill.shared_from_this()},
                                           m_Data.IntValue1, {m_Data.FloatValue1, m_Data.FloatValue2});
}
