#pragma once

#include <exception>
#include <string>

#include "battle/BattleTypes.h"
#include "data/config/SkillTables.h"

enum class E_SkillActionState { Wait, Running, End };

// One step of a skill: waits for its delay, tests its condition, then does one thing to its targets.
// Each kind reads its parameters from the row's general-purpose columns.
class SkillAction {
public:
    SkillAction(const SkillProcessGroupCfg& data, Skill& skill) : m_Data(data), m_Skill(skill) {}
    virtual ~SkillAction() = default;

    E_SkillActionConditionType ConditionType() const { return m_Data.SkillActionConditionType; }
    // Runs when another step or a bullet reports an event, not on the timeline.
    bool IsConditional() const;

    // Chooses the targets of a new use.
    void Reset();
    void Update(int deltaMs);
    void Interrupt() { _curState = E_SkillActionState::End; }
    virtual void Undo() {}

protected:
    virtual void OnReset() {}
    virtual E_SkillActionState OnUpdate(int deltaMs) = 0;

    E_SkillActionState CurState() const { return _curState; }
    CharacterPtr Owner() const;
    // Copies, because acting on a target can rerun this very step. A null target stands for the player as a whole.
    CharacterList TargetList() const { return _targetList; }
    CharacterList LivingTargets() const;
    float Calculate(const std::string& formula, const CharacterPtr& target) const;

    const SkillProcessGroupCfg& m_Data;
    Skill& m_Skill;

private:
    bool IsCanExecute() const;
    void Advance(int deltaMs);
    void Fail(const std::exception& error);

    CharacterList _targetList;
    E_SkillActionState _curState = E_SkillActionState::End;
    int _timeCount = 0;
};

// A step that is over as soon as it has acted.
class InstantSkillAction : public SkillAction {
public:
    using SkillAction::SkillAction;

protected:
    virtual void Execute() = 0;

private:
    E_SkillActionState OnUpdate(int) final {
        Execute();
        return E_SkillActionState::End;
    }
};
