/*
 * Drives a step through Wait, Running and End. Reset chooses the targets and starts the wait;
 * Update counts the delay, tests the condition once and then calls OnUpdate until it reports End.
 * A FormulaError from either is caught here and ends this step alone, so the skill's other steps
 * continue.
 */
#include "battle/skills/SkillAction.h"

#include <fmt/core.h>

#include "battle/fighters/Character.h"
#include "battle/formula/FormulaCalculator.h"
#include "battle/skills/Skill.h"
#include "battle/skills/SkillHandle.h"
#include "engine/core/Random.h"
#include "framework/AdvDebug.h"

using Condition = E_SkillActionConditionType;

bool SkillAction::IsConditional() const {
    return ConditionType() == Condition::DamageTarget || ConditionType() == Condition::HitTarget ||
           ConditionType() == Condition::KillTarget;
}

void SkillAction::Reset() {
    if (m_Data.IsUseSkillSeekTargets) {
        // A conditional step takes the fighters of the event that set it off, a timeline step
        // those the skill chose.
        _targetList = IsConditional() ? m_Skill.TriggerTargetList : m_Skill.SeekTargetList;
    } else {
        _targetList = SkillHandle::GetSkillTargetsByData(Owner(), {m_Data.TargetType, m_Data.TargetCount});
    }
    _timeCount = 0;
    _curState = E_SkillActionState::Wait;
    try {
        // Comes last: OnReset may read the new targets, and a failure must replace Wait with End,
        // or the step would still run.
        OnReset();
    } catch (const FormulaError& error) {
        Fail(error);
    }
}

void SkillAction::Update(int deltaMs) {
    try {
        Advance(deltaMs);
    } catch (const FormulaError& error) {
        Fail(error);
    }
}

void SkillAction::Advance(int deltaMs) {
    if (_curState == E_SkillActionState::Wait) {
        _timeCount += deltaMs;
        // With Delay 100 and updates of 40 ms, the count goes 40, 80, 120, and the third call
        // passes. It goes straight on to OnUpdate, so a step with no delay acts in its first
        // update.
        if (_timeCount < m_Data.Delay) return;
        _curState = IsCanExecute() ? E_SkillActionState::Running : E_SkillActionState::End;
    }
    if (_curState == E_SkillActionState::Running) _curState = OnUpdate(deltaMs);
}

void SkillAction::Fail(const std::exception& error) {
    AdvDebug::Error(fmt::format("技能公式错误,技能id:{} 行为id:{} {}", m_Skill.Id(), m_Data.Id, error.what()));
    Interrupt();
}

bool SkillAction::IsCanExecute() const {
    if (ConditionType() == Condition::Random) {
        const float percent = Calculate(m_Data.ConditionValue, nullptr);
        // The comparison is strict: at 30 percent a draw of 29 passes and a draw of 30 fails.
        return percent > Random::Range(0, 100);
    }
    if (ConditionType() != Condition::Formula) return true;
    float sum = 0;
    // Sums over the skill's targets, not the step's own. An empty list leaves 0, which fails the
    // test.
    for (const CharacterPtr& target : m_Skill.SeekTargetList) sum += Calculate(m_Data.ConditionValue, target);
    return sum > 0;
}

CharacterPtr SkillAction::Owner() const { return m_Skill.Owner(); }

// Filtered anew at each call, so a target that died during the delay drops out.
CharacterList SkillAction::LivingTargets() const {
    CharacterList targets = _targetList;
    std::erase_if(targets, [](const CharacterPtr& target) { return !IsLiving(target); });
    return targets;
}

float SkillAction::Calculate(const std::string& formula, const CharacterPtr& target) const {
    return FormulaCalculator::Instance().Calculate(formula, UidOf(Owner()), UidOf(target));
}
