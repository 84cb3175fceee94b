/*
 * Keeps one effect's node alive for its time and, once attached, beside its owner. Update ends it
 * when the time is up or the owner is disposed of; Go then tells the manager to drop it.
 */
#include "battle/effects/EffectCtrl.h"

#include <cmath>
#include <utility>

#include "battle/fighters/Character.h"
#include "engine/scene/Node.h"

EffectCtrl::EffectCtrl(std::string effectName, Node* effect, int lifeTimeMs)
    : EffectName(std::move(effectName)), _effect(effect), _lifeTimeMs(lifeTimeMs) {}

void EffectCtrl::Attach(CharacterPtr owner, Vec2 offest, bool followRotate) {
    _owner = std::move(owner);
    _offest = offest;
    _followRotate = followRotate;
    Follow();
}

Node* EffectCtrl::Go() const { return _effect; }

void EffectCtrl::ResetLife(int lifeTimeMs) {
    _lifeTimeMs = lifeTimeMs;
    _timeCount = 0;
}

// Waking anew restarts both the particles and the animation.
void EffectCtrl::RePlay(int lifeTimeMs) {
    ResetLife(lifeTimeMs);
    _effect->SetActive(false);
    _effect->SetActive(true);
}

void EffectCtrl::Update(int deltaMs) {
    _timeCount += deltaMs;
    if ((_owner && _owner->IsDisposed()) || (_lifeTimeMs > 0 && _timeCount >= _lifeTimeMs)) Dispose();
    // Dispose may just have destroyed the node, so it is tested again before it is moved.
    if (_owner && _effect) Follow();
}

void EffectCtrl::Dispose() {
    if (_effect) _effect->Destroy();
}

void EffectCtrl::Follow() {
    const float facing = _followRotate && _owner->CharacterType == E_CharacterType::Monster ? -1 : 1;
    // The absolute value keeps repeated calls from flipping the picture back. For a mirrored
    // monster an offset of (2, 1) becomes (-2, 1).
    _effect->Scale.x = std::abs(_effect->Scale.x) * facing;
    _effect->SetLocalPosition(_owner->Position() + Vec2(_offest.x * facing, _offest.y));
}
