/*
 * Turns the row's columns into calls to the audio, effect and tween systems. These steps calculate
 * no formula and change no fighter's values. Only the effect step keeps something for Undo.
 */
#include "battle/skills/ShowSkillActions.h"

#include "battle/effects/EffectManager.h"
#include "battle/fighters/Character.h"
#include "engine/anim/Tween.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"

namespace {

// How far, either way, a jolt may stray from swinging straight back.
constexpr float ShakeRandomness = 90;

}  // namespace

void PlayAudioSkillAction::Execute() {
    AudioManager::Instance().PlayAudio(m_Data.StringValue1, E_AudipClipType{m_Data.IntValue1});
}

void EffectSkillAction::Execute() {
    EffectManager& effects = EffectManager::Instance();
    const std::string& name = m_Data.StringValue1;
    const Vec2 offset{m_Data.FloatValue1, m_Data.FloatValue2};
    // With BoolValue1 the effect is given the target itself. Otherwise its place is fixed now: a
    // target at (3, 1) with offset (0, 2) puts it at (3, 3).
    for (const CharacterPtr& target : LivingTargets()) {
        _ctrl = m_Data.BoolValue1 ? effects.CreateEffect(name, target, m_Data.BoolValue2, offset, m_Data.IntValue1)
                                  : effects.CreateEffect(name, target->Position() + offset, m_Data.IntValue1);
        // Owner() is not null here, because Skill holds its owner while it updates or triggers
        // steps.
        if (!m_Data.BoolValue1) effects.RecordEffect(Owner()->CharacterType, name);
    }
}

// The pointer is weak, so this step does not keep an effect alive; lock gives null once the effect
// is gone.
void EffectSkillAction::Undo() { EffectManager::Instance().DestroyEffect(_ctrl.lock()); }

void ShakeCameraSkillAction::Execute() {
    if (const Handle<Camera> camera = Camera::Main()) {
        // The tween takes the distance before the duration, the reverse of the column order.
        Tween::Shake(&camera->GetNode(), m_Data.FloatValue2, m_Data.FloatValue1, m_Data.IntValue1, ShakeRandomness);
    }
}
