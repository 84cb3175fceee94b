#pragma once

#include <memory>
#include <vector>

#include "battle/BattleTypes.h"
#include "battle/skills/TriggerArgs.h"
#include "data/config/BattleEnums.h"

class SkillAction;
struct SkillCfg;

enum class E_SkillState { Running, End };

// A normal attack, an active skill or a passive: a short timeline of steps, and steps that answer what those cause.
class Skill : public std::enable_shared_from_this<Skill> {
public:
    Skill(const SkillCfg& cfg, const CharacterPtr& owner);
    ~Skill();

    int Id() const;
    int Lv() const;
    E_TriggerType TriggerType() const;
    // Null once the fighter is gone; such a skill does nothing.
    CharacterPtr Owner() const { return _owner.lock(); }
    bool IsRunning() const { return CurState == E_SkillState::Running; }
    // 1 when just used, 0 when ready.
    float CDProgress() const;
    // Seconds until it is ready.
    float ResidueCD() const;

    // The trigger test; also chooses SeekTargetList.
    bool IsCanUse(const TriggerArgs& args = {});
    void Use();
    void Update(int deltaMs);
    // Runs the steps that wait for this event, as far as they get in no time.
    void TriggerAction(E_SkillActionConditionType condition, const CharacterList& triggerTargetList);
    CharacterList GetSkillTargetList() const;
    void End();
    void Undo();

    const SkillCfg& Cfg;
    E_SkillState CurState = E_SkillState::End;
    CharacterList SeekTargetList;
    CharacterList TriggerTargetList;
    // The factor of ratio damage steps. No trigger sets it, so they deal the minimum.
    float TriggerValue = 0;

private:
    std::weak_ptr<Character> _owner;
    std::vector<std::unique_ptr<SkillAction>> _actionList;
    std::vector<std::unique_ptr<SkillAction>> _conditionalList;
    int _timeCount = 0;
    float _useTime;  // Seconds of the clock.
};
