/*
 * Runs one skill from its config row. The constructor splits the steps into a timeline list and a
 * conditional list; IsCanUse tests the trigger and chooses targets, Use resets all steps, and
 * Update advances the timeline. Conditional steps run only through TriggerAction, which timeline
 * steps call when something happens. The owner is held weakly, and the methods that act on it
 * check it first.
 */
#include "battle/skills/Skill.h"

#include <algorithm>
#include <utility>

#include "battle/Nesting.h"
#include "battle/fighters/Character.h"
#include "battle/skills/SkillAction.h"
#include "battle/skills/SkillFactory.h"
#include "battle/skills/SkillHandle.h"
#include "data/config/SkillTables.h"
#include "engine/core/Clock.h"

// Starting at minus the cooldown makes a new skill ready at once: with Cd 8 at clock 0, the
// remainder is -8 - 0 + 8 = 0.
Skill::Skill(const SkillCfg& cfg, const CharacterPtr& owner)
    : Cfg(cfg), _owner(owner), _useTime(static_cast<float>(-cfg.Cd)) {
    for (const int id : cfg.SkillProcessGroup) {
        const SkillProcessGroupCfg* row = SkillProcessGroupCfg::GetDataById(id);
        // A missing row or a type without a class yields no step, and the skill works with the
        // rest. The order of the rows is kept within each list.
        if (auto action = row ? SkillFactory::CreateSkillAction(*row, *this) : nullptr) {
            (action->IsConditional() ? _conditionalList : _actionList).push_back(std::move(action));
        }
    }
}

Skill::~Skill() = default;

int Skill::Id() const { return Cfg.Group_Id; }

int Skill::Lv() const { return Cfg.Group_Lv; }

E_TriggerType Skill::TriggerType() const { return Cfg.TriggerType; }

float Skill::CDProgress() const { return Cfg.Cd > 0 ? std::min(1.f, ResidueCD() / Cfg.Cd) : 0; }

// Used at second 100 with Cd 8, the skill has 5 seconds left at 103, and CDProgress gives 5 / 8 =
// 0.625.
float Skill::ResidueCD() const { return std::max(0.f, _useTime - static_cast<float>(Clock::Time()) + Cfg.Cd); }

// Not a pure test: most cases overwrite SeekTargetList, which Use then relies on for every trigger
// but Active. Triggers that reach the default leave the list as it was.
bool Skill::IsCanUse(const TriggerArgs& args) {
    using enum E_TriggerType;
    const CharacterPtr owner = Owner();
    if (!owner) return false;
    switch (TriggerType()) {
        case Active:
            if (CDProgress() > 0) return false;
            SeekTargetList = GetSkillTargetList();
            return true;
        case Attack: SeekTargetList = {owner->Target()}; return true;
        case Crit:
        case AttackHit:
        case OwnerDodge:
        case OwnerHurt: SeekTargetList = {args.Fighter}; return true;
        // With TriggerValue 3, second 6 passes and 7 does not. The zero test comes first to avoid
        // dividing by zero.
        case SecondTrigger: SeekTargetList = {owner}; return Cfg.TriggerValue != 0 && args.Second % Cfg.TriggerValue == 0;
        case OwnerUseSkill:
        case AfterOwnerUseSkill: SeekTargetList = {owner}; return true;
        default: return true;
    }
}

void Skill::Use() {
    const CharacterPtr owner = Owner();
    if (!owner) return;
    _timeCount = 0;
    _useTime = static_cast<float>(Clock::Time());
    if (!Cfg.AttackAnimation.empty()) owner->PlayAnim(Cfg.AttackAnimation);
    // Must precede the resets, since a step may copy SeekTargetList when it resets.
    if (TriggerType() == E_TriggerType::Active) SeekTargetList = GetSkillTargetList();
    for (const auto& action : _actionList) action->Reset();
    for (const auto& action : _conditionalList) action->Reset();
    CurState = E_SkillState::Running;
}

void Skill::Update(int deltaMs) {
    const CharacterPtr owner = Owner();
    if (!owner || !IsRunning()) return;
    // Other triggers have no time limit here and stay running until End.
    const bool isTimed = TriggerType() == E_TriggerType::Active || TriggerType() == E_TriggerType::Attack;
    // The time is compared before this update is added. With Time 1000 and updates of 500 ms, the
    // steps advance at 0, 500 and 1000, and the fourth call ends the skill.
    if (isTimed && _timeCount > Cfg.Time) {
        CurState = E_SkillState::End;
        return;
    }
    for (const auto& action : _actionList) action->Update(deltaMs);
    _timeCount += deltaMs;
}

// Does not ask whether the skill is running, so an event reported after its end still counts.
void Skill::TriggerAction(E_SkillActionConditionType condition, const CharacterList& triggerTargetList) {
    const CharacterPtr owner = Owner();
    if (!owner) return;
    for (const auto& action : _conditionalList) {
        if (action->ConditionType() != condition) continue;
        const Nesting nesting;
        // Steps can cause events that trigger further steps, such as a kill answering a kill; the
        // depth limit cuts such a chain.
        if (nesting.TooDeep()) return;
        TriggerTargetList = triggerTargetList;  // Anew for each step: the one before may have caused another event.
        action->Reset();
        // No time passes, so a step with a delay above 0 stays waiting and does not act.
        action->Update(0);
    }
}

CharacterList Skill::GetSkillTargetList() const {
    return SkillHandle::GetSkillTargetsByData(Owner(), {.TargetType = E_TargetType::CurTarget});
}

void Skill::End() {
    CurState = E_SkillState::End;
    for (const auto& action : _actionList) action->Interrupt();
}

// Reaches every step, including those that never acted, so an Undo override must cope with having
// nothing to take back.
void Skill::Undo() {
    for (const auto& action : _conditionalList) action->Undo();
    for (const auto& action : _actionList) action->Undo();
}
