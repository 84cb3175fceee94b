#pragma once

#include <memory>

#include "battle/skills/SkillAction.h"

// Plays clip StringValue1 on channel IntValue1.
class PlayAudioSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void Execute() override;
};

// Shows effect StringValue1 for IntValue1 ms at (FloatValue1, FloatValue2) off each target.
// With BoolValue1 it follows the target, and with BoolValue2 as well it faces the way the target does.
class EffectSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;
    void Undo() override;

private:
    void Execute() override;

    std::weak_ptr<EffectCtrl> _ctrl;
};

// Jolts the camera IntValue1 times in FloatValue1 seconds, back and forth in random directions, from FloatValue2 away
// down to rest.
class ShakeCameraSkillAction : public InstantSkillAction {
public:
    using InstantSkillAction::InstantSkillAction;

private:
    void Execute() override;
};
