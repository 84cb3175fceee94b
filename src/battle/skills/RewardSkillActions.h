#pragma once

#include <string>

#include "battle/skills/SkillAction.h"

// Steps that would count toward a record or pay out gold. What either should do is not decided, so they take their
// columns and do nothing; no step type selects them yet.

// Counts IntValue1 under the key StringValue1.
class RecordCountSkillAction : public InstantSkillAction {
public:
    RecordCountSkillAction(const SkillProcessGroupCfg& data, Skill& skill)
        : InstantSkillAction(data, skill), Count(data.IntValue1), Key(data.StringValue1) {}

    const int Count;
    const std::string Key;

private:
    void Execute() override;
};

// Pays IntValue1 gold at odds of FloatValue1.
class SetRewardGoldSkillAction : public InstantSkillAction {
public:
    SetRewardGoldSkillAction(const SkillProcessGroupCfg& data, Skill& skill)
        : InstantSkillAction(data, skill), Gold(data.IntValue1), Odds(data.FloatValue1) {}

    const int Gold;
    const float Odds;

private:
    void Execute() override;
};
