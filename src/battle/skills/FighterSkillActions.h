#pragma once

#include <cstdint>
#include <map>

#include "battle/attributes/Modifier.h"
#include "battle/skills/SkillAction.h"

// Heals by StringValue1.
class RecoverHpSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void OnReset() override;
    void Execute() override;

    std::map<std::int64_t, float> _valueDict;
};

// Adds a lasting modifier of StringValue1 and kind IntValue2 to attribute IntValue1, one more with every use.
class ChangeAttrSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;
    void Undo() override;

private:
    void OnReset() override;
    void Execute() override;

    std::map<std::int64_t, ModifierPtr> _modifierDict;
};

enum class E_JudgeType { NotEquals, Equals, Less, Greater };

// Kills outright; with BoolValue1 only those whose attribute IntValue1 (for Hp, its share of the maximum) compares to
// StringValue1 as IntValue2 says.
class DeadSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void Execute() override;
    bool Qualifies(const CharacterPtr& target) const;
};

// Takes skill IntValue1 away.
class RemovePassivitySkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void Execute() override;
};
