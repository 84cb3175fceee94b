/*
 * Passes the wave settings and a cut-off height to the material of an image. SetClipY runs Init
 * again each time, so a material set after OnEnable gets the settings too.
 */
#include "framework/effects/UIWaveY.h"

#include "engine/core/Console.h"
#include "engine/core/Numbers.h"
#include "engine/render/Material.h"
#include "engine/widgets/Image.h"

void UIWaveY::Describe(Fields& field) {
    field("target", _target);
    field("waveH", _waveH);
    field("phaseBase", _phaseBase);
    field("phaseTilling", _phaseTilling);
}

bool UIWaveY::Init() {
    if (!_target) _target = GetComponent<Image>();
    if (!_target || !_target->CustomMaterial) return false;
    Material& material = *_target->CustomMaterial;
    material.SetFloat("_WaveH", _waveH);
    material.SetFloat("_PhaseBase", _phaseBase);
    material.SetFloat("_PhaseTilling", _phaseTilling);
    material.SetVector("_UVRect", Sprite::UVRect);
    return true;
}

void UIWaveY::SetClipY(float percent, int topStartPixel, int bottomEndPixel) {
    if (!Init() || !_target->ShownPicture()) {
        return Console::Error("{}: a wave needs an image with a sprite and a material", GetNode().Path());
    }
    const float height = _target->ShownPicture()->Size.y;
    const float top = topStartPixel / height;
    const float bottom = bottomEndPixel / height;
    // With a height of 100, 10 pixels off the top and 20 off the bottom, 0.5 gives 0.2 + 0.7 * 0.5
    // = 0.55 of the height.
    _target->CustomMaterial->SetFloat("_ClipY", bottom + (1 - top - bottom) * Clamp01(percent));
}
