#include "battle/skills/ShowSkillActions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>
#include <vector>

#include "battle/effects/EffectManager.h"
#include "battle/fighters/Character.h"
#include "engine/anim/Tween.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "framework/audio/AudioManager.h"

namespace {

// How far, either way, a jolt may stray from swinging straight back.
constexpr float ShakeRandomness = 90;

// The offsets that a shake passes through, from rest back to rest: the jolts, each weaker than the one before.
std::vector<Vec2> ShakePath(int jolts, float strength) {
    std::vector<Vec2> path(1);
    float degrees = Random::Range(0.f, 360.f);
    for (int jolt = 0; jolt < jolts; ++jolt) {
        const float radians = degrees * std::numbers::pi_v<float> / 180;
        const float fade = 1 - static_cast<float>(jolt) / static_cast<float>(jolts);
        path.push_back(strength * fade * Vec2(std::cos(radians), std::sin(radians)));
        degrees += 180 + Random::Range(-ShakeRandomness, ShakeRandomness);
    }
    path.emplace_back();
    return path;
}

// Evenly spaced in time.
Vec2 PointAlong(const std::vector<Vec2>& path, float share) {
    const float at = share * static_cast<float>(path.size() - 1);
    const std::size_t leg = std::min(static_cast<std::size_t>(std::max(at, 0.f)), path.size() - 2);
    return glm::mix(path[leg], path[leg + 1], at - static_cast<float>(leg));
}

}  // namespace

void PlayAudioSkillAction::Execute() {
    AudioManager::Instance().PlayAudio(m_Data.StringValue1, E_AudipClipType{m_Data.IntValue1});
}

void EffectSkillAction::Execute() {
    EffectManager& effects = EffectManager::Instance();
    const std::string& name = m_Data.StringValue1;
    const Vec2 offset{m_Data.FloatValue1, m_Data.FloatValue2};
    for (const CharacterPtr& target : LivingTargets()) {
        _ctrl = m_Data.BoolValue1 ? effects.CreateEffect(name, target, m_Data.BoolValue2, offset, m_Data.IntValue1)
                                  : effects.CreateEffect(name, target->Position() + offset, m_Data.IntValue1);
        if (!m_Data.BoolValue1) effects.RecordEffect(Owner()->CharacterType, name);
    }
}

void EffectSkillAction::Undo() { EffectManager::Instance().DestroyEffect(_ctrl.lock()); }

void ShakeCameraSkillAction::Execute() {
    const Handle<Camera> camera = Camera::Main();
    if (!camera) return;
    Node* const node = &camera->GetNode();
    // Only the change of the offset is applied, so shakes may overlap and the camera may move meanwhile.
    const std::vector<Vec2> path = ShakePath(m_Data.IntValue1, m_Data.FloatValue2);
    Tween::Run(node, m_Data.FloatValue1, [node = Handle(node), path, applied = Vec2()](float share) mutable {
        const Vec2 offset = PointAlong(path, share);
        node->SetAnchoredPosition(node->AnchoredPosition() - std::exchange(applied, offset) + offset);
    }).SetEase(Ease::Linear);
}
