/*
 * Heals fighters, changes their attributes, kills them or takes a passive skill away. Healing and
 * modifiers are calculated in OnReset and stored by UniqueId, so what happens during the delay
 * does not alter the amounts; Execute then applies them to the targets still living. The kill test
 * is evaluated only at the moment of the kill.
 */
#include "battle/skills/FighterSkillActions.h"

#include "battle/fighters/BattleHandle.h"
#include "battle/fighters/Character.h"
#include "battle/skills/Skill.h"

void RecoverHpSkillAction::OnReset() {
    _valueDict.clear();
    for (const CharacterPtr& target : LivingTargets())
        _valueDict[target->UniqueId] = Calculate(m_Data.StringValue1, target);
}

void RecoverHpSkillAction::Execute() {
    // A target without a stored value would get 0, the map's default.
    for (const CharacterPtr& target : LivingTargets())
        BattleHandle::RecoverHp(Owner(), target, _valueDict[target->UniqueId]);
}

void ChangeAttrSkillAction::OnReset() {
    for (const CharacterPtr& target : LivingTargets()) {
        // Every reset makes a new Modifier object, so a repeated use adds another one rather than
        // the same one twice.
        _modifierDict.insert_or_assign(target->UniqueId,
                                       std::make_shared<Modifier>(Calculate(m_Data.StringValue1, target),
                                                                  Modifier::E_ModifierType{m_Data.IntValue2}));
    }
}

void ChangeAttrSkillAction::Execute() {
    for (const CharacterPtr& target : LivingTargets()) {
        // The lookup creates a null entry for a target that had none at reset; such a target is
        // skipped.
        if (const ModifierPtr modifier = _modifierDict[target->UniqueId])
            target->AddAttributeModifier(E_AttributeType{m_Data.IntValue1}, modifier);
    }
}

void ChangeAttrSkillAction::Undo() {
    for (const CharacterPtr& target : LivingTargets()) {
        target->RemoveAttributeModifier(E_AttributeType{m_Data.IntValue1}, _modifierDict[target->UniqueId]);
    }
}

void DeadSkillAction::Execute() {
    for (const CharacterPtr& target : TargetList()) {
        // Tested inside the loop, because an earlier death and the KillTarget steps it sets off
        // may already have killed this target.
        if (!IsLiving(target) || !Qualifies(target)) continue;
        target->Death();
        m_Skill.TriggerAction(E_SkillActionConditionType::KillTarget, {target});
    }
}

// For Hp the threshold is a share: with 0.3 and Less, a fighter at 20 of 100 has 0.2 and dies.
// Other attributes compare their plain value.
bool DeadSkillAction::Qualifies(const CharacterPtr& target) const {
    if (!m_Data.BoolValue1) return true;
    const float threshold = Calculate(m_Data.StringValue1, target);
    const E_AttributeType type{m_Data.IntValue1};
    const float value = type == E_AttributeType::Hp ? target->HpRatio() : target->GetAttributeValue(type);
    switch (E_JudgeType{m_Data.IntValue2}) {
        case E_JudgeType::NotEquals: return value != threshold;
        case E_JudgeType::Equals: return value == threshold;
        case E_JudgeType::Less: return value < threshold;
        case E_JudgeType::Greater: return value > threshold;
    }
    // Reached when IntValue2 names no comparison; then nobody qualifies.
    return false;
}

void RemovePassivitySkillAction::Execute() {
    for (const CharacterPtr& target : TargetList()) {
        if (target) target->UnregistPassivitySkill(m_Data.IntValue1);
    }
}
