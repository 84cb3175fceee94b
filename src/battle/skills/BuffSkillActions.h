#pragma once

#include <vector>

#include "battle/skills/SkillAction.h"

// Mounts buff IntValue1 or, with BoolValue2, one of the list StringValue2; with BoolValue1, StringValue1 layers of it.
class BuffSkillAction : public InstantSkillAction {
public:
    BuffSkillAction(const SkillProcessGroupCfg& data, Skill& skill);
    void Undo() override;

private:
    struct Mounted {
        CharacterPtr Target;
        int BuffId;
        int ExtraLayers;
    };

    void Execute() override;
    int PickBuffId() const;

    std::vector<int> _buffIdList;
    std::vector<Mounted> _mounted;
};

// Removes buff IntValue1 or, with BoolValue1, StringValue1 layers of it.
class RemoveBuffSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void Execute() override;
};

// Removes every buff of the status types listed in StringValue1.
class ClearBuffByStatusTypeSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void Execute() override;
};

// Spends the buffs of status type IntValue1 at once, at StringValue1 times their worth.
class BuffBoomSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void Execute() override;
};

// Restarts the buffs of status type IntValue1 (of the player's own buffs, the one with that id).
class RefreshBuffSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void Execute() override;
};

// Swaps buff IntValue1 for as many layers of buff IntValue2. No step type selects it yet.
class ChangeBuffSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void Execute() override;
};

// Mounts buff IntValue1 on the owner, its values the formulas of StringValue1 summed over the targets.
// No step type selects it yet.
class CoustomFormulaToOwnerBuffSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void OnReset() override;
    void Execute() override;

    std::vector<float> _valueList;
};
