/*
 * Blends an image into a second picture by driving a shader's step from 0 to 1 in a routine.
 * ShowEffect ends the former effect, sets up a fresh material and starts Sweep. Sweep finishes
 * through SetImage, which calls Clear, so a finished effect and an interrupted one take the same
 * way out and both run the callback.
 */
#include "framework/effects/StoryBgDissolveHelper.h"

#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Routine.h"
#include "engine/widgets/Image.h"

void StoryBgDissolveHelper::Describe(Fields& field) {
    field("effectWidth", _effectWidth);
    field("duration", _duration);
    field("left2Right", _left2Right);
    field("img", _img);
}

void StoryBgDissolveHelper::ShowEffect(const Sprite* leftBg, const Sprite* rightBg, Action endCallback) {
    leftBg ? SetImage(leftBg) : Clear();

    const MaterialPtr material = Material::Create("Effect/Unlit/StoryBgDissolve");
    material->SetTexture("_RightTex", rightBg);
    material->SetFloat("_Width", _effectWidth);
    material->SetFloat("_DirRight", _left2Right ? 1 : 0);
    material->SetVector("_MainUVRect", Sprite::UVRect);
    material->SetVector("_RightUVRect", Sprite::UVRect);
    _img->CustomMaterial = material;
    // Stored only after the SetImage or Clear above, which would otherwise run it before the sweep
    // begins.
    _effectEndCallback = std::move(endCallback);
    _effectRoutine = StartRoutine(Sweep(material, rightBg));
}

void StoryBgDissolveHelper::SetImage(const Sprite* bg) {
    _img->Picture = bg;
    _img->Tint = bg ? Color::White() : Color::Black().WithAlpha(0.5f);
    Clear();
}

/// Once: until an effect runs, the image draws with its default material, whatever its template gave it.
void StoryBgDissolveHelper::OnEnable() {
    if (!std::exchange(_init, true) && _img) _img->CustomMaterial = nullptr;
}

Routine StoryBgDissolveHelper::Sweep(MaterialPtr effectMaterial, const Sprite* rightBg) {
    for (float time = 0; time < _duration;) {
        effectMaterial->SetFloat("_Step", time / _duration);
        time += Clock::UnscaledDeltaTime();
        co_await NextFrame{};
    }
    // The loop leaves before it writes 1: with a duration of 1 and frames of 0.4 s it shows 0, 0.4
    // and 0.8. A duration of 0 skips the loop, and so the division.
    effectMaterial->SetFloat("_Step", 1);
    co_await NextFrame{};
    SetImage(rightBg);
}

/// The callback comes last, as it may start the next effect.
void StoryBgDissolveHelper::Clear() {
    if (_effectRoutine) _effectRoutine->Stop();
    _img->CustomMaterial = nullptr;
    // The member is emptied before the call, so a callback that starts another effect can store
    // its own there.
    if (const Action callback = std::exchange(_effectEndCallback, nullptr)) callback();
}
