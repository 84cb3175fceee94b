#pragma once

#include <cstdint>
#include <map>

#include "battle/fighters/BattleHandle.h"
#include "battle/skills/SkillAction.h"

// What damage and bullet steps share. StringValue1 is the damage; with BoolValue1 each target is struck StringValue2
// times, IntValue3 ms apart. The clock and the counts carry over from one use to the next.
class StrikeSkillAction : public SkillAction {
public:
    using SkillAction::SkillAction;

protected:
    virtual void StrikeOnce() = 0;
    virtual void StrikeRepeated(const CharacterPtr& target) = 0;
    // Whether the step starts over after each volley after the first, its delay and condition included.
    virtual bool RestartsAfterVolley() const { return false; }

    bool CanStrike(const CharacterPtr& target) const;
    HitData HitOn(const CharacterPtr& target) const;

private:
    void OnReset() override;
    E_SkillActionState OnUpdate(int deltaMs) override;
    void Volley(bool isOpening);

    std::map<std::int64_t, float> _valueDict;
    std::map<std::int64_t, int> _damageCountDict;
    int _timeCount = 0;
};

// Hits that cannot be dodged. IntValue1 is their origin type; BoolValue2 scales them by the skill's TriggerValue.
class DamageSkillAction : public StrikeSkillAction {
public:
    using StrikeSkillAction::StrikeSkillAction;

private:
    void StrikeOnce() override;
    void StrikeRepeated(const CharacterPtr& target) override;
    void Damage(const CharacterPtr& target);
};

// Fires bullet IntValue1 from (FloatValue1, FloatValue2) off the owner. A step that seeks its own targets keeps firing
// volleys at fresh ones for as long as its skill runs, waiting out its delay before each.
class BulletSkillAction : public StrikeSkillAction {
public:
    using StrikeSkillAction::StrikeSkillAction;

private:
    void StrikeOnce() override;
    void StrikeRepeated(const CharacterPtr& target) override;
    bool RestartsAfterVolley() const override { return !m_Data.IsUseSkillSeekTargets; }
};
