#include "framework/effects/ScanLightHelper.h"

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/core/Routine.h"

namespace {

constexpr float ShortestSweep = 0.1f;
/// The longest way across a sprite, in its own sides.
constexpr float Diagonal = 1.414f;

}  // namespace

void ScanLightHelperBase::Describe(Fields& field) {
    MaterialEffect::Describe(field);
    field("delayTime", delayTime);
    field("duration", duration);
    field("interval", interval);
    field("lightColor", lightColor);
    field("scanDirX", scanDirX);
    field("scanDirY", scanDirY);
    field("lineWidth", lineWidth);
}

void ScanLightHelperBase::Play() {
    Stop();
    if (!HasMatchedComponent() || duration < ShortestSweep) return;

    ApplyMaterial(ShaderName());
    _effectMat->SetColor("_LightColor", lightColor);
    _effectMat->SetFloat("_ScanDirX", scanDirX);
    _effectMat->SetFloat("_ScanDirY", scanDirY);
    _effectMat->SetFloat("_Thick", lineWidth);
    _waitRoutine = StartRoutine(SweepAfter(delayTime));
}

void ScanLightHelperBase::Stop() {
    if (_waitRoutine) _waitRoutine->Stop();
    _playing = false;
    ClearMaterials();
}

Routine ScanLightHelperBase::SweepAfter(float seconds) {
    co_await Seconds{seconds};
    _playing = true;
    _playTime = 0;
    _clipEnd = lineWidth * 2 + Diagonal;
}

void ScanLightHelperBase::LateUpdate() {
    if (!_playing) return;
    _playTime += Clock::DeltaTime();
    _playing = _playTime < duration;
    _effectMat->SetFloat("_Clip", _playing ? _clipEnd * Fraction(_playTime, duration) : 0);
    if (!_playing) _waitRoutine = StartRoutine(SweepAfter(interval));
}
