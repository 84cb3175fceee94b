#include "framework/effects/DissolveHelperBase.h"

#include <algorithm>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"

namespace {

constexpr float ShortestDuration = 0.1f;
constexpr std::string_view StockNoise = "Shaders/Noise";

}  // namespace

void DissolveHelperBase::Describe(Fields& field) {
    MaterialEffect::Describe(field);
    field("effectType", effectType, {"None", "Dir", "Point"});
    field("duration", duration);
    field("dissolveTex", dissolveTex);
    field("dissolveTexTilling", dissolveTexTilling);
    field("dissolveTexOffset", dissolveTexOffset);
    field("dissolveEdgeColor", dissolveEdgeColor);
    field("edgeWidth", edgeWidth);
    field("intensity", intensity);
    field("scrollSpeed", scrollSpeed);
    field("dissolveDirX", dissolveDirX);
    field("dissolveDirY", dissolveDirY);
    field("dissolveCenterX", dissolveCenterX);
    field("dissolveCenterY", dissolveCenterY);
}

void DissolveHelperBase::ShowEffect(Action endCb) {
    _endCallback = std::move(endCb);
    if (!HasMatchedComponent() || duration < ShortestDuration) return End();
    if (_playing) return;
    if (effectType == EffectType::None) return End();

    CreateMaterial();
    _playing = true;
    _playTime = 0;
    _clipEnd = ClipEnd();
}

void DissolveHelperBase::CreateMaterial() {
    ApplyMaterial(ShaderName());
    if (effectType == EffectType::Dir) {
        _effectMat->SetFloat("_DissolveDirX", dissolveDirX);
        _effectMat->SetFloat("_DissolveDirY", dissolveDirY);
    } else {
        _effectMat->SetFloat("_DissolveCenterX", dissolveCenterX);
        _effectMat->SetFloat("_DissolveCenterY", dissolveCenterY);
    }
    const Sprite* noise = dissolveTex ? dissolveTex : Sprite::Load(StockNoise);
    _effectMat->SetTexture("_DissTex", noise, dissolveTexTilling, dissolveTexOffset);
    _effectMat->SetColor("_DlvEdgeColor", dissolveEdgeColor);
    _effectMat->SetFloat("_EdgeWidth", edgeWidth);
    _effectMat->SetFloat("_Intensity", intensity);
    _effectMat->SetFloat("_DissTexScrollX", scrollSpeed.x);
    _effectMat->SetFloat("_DissTexScrollY", scrollSpeed.y);
}

float DissolveHelperBase::ClipEnd() const {
    if (effectType == EffectType::Point) {
        const Vec2 offCenter = glm::abs(Vec2(dissolveCenterX, dissolveCenterY) - 0.5f);
        return 1 + (std::max(offCenter.x, offCenter.y) + 0.1f);
    }
    const Vec2 direction(dissolveDirX, dissolveDirY);
    const Vec2 unit = glm::length(direction) > 0 ? glm::abs(glm::normalize(direction)) : Vec2{};
    return 1 + (std::min(unit.x, unit.y) + edgeWidth);
}

void DissolveHelperBase::LateUpdate() {
    if (!_playing) return;
    _playTime += Clock::DeltaTime();
    _effectMat->SetFloat("_Clip", _clipEnd * Fraction(_playTime, duration));
    if (_playTime >= duration) End();
}

void DissolveHelperBase::End() {
    _playing = false;
    ClearMaterials();
    // The callback may start another effect, which would replace it while it runs.
    if (const Action callback = std::exchange(_endCallback, nullptr)) callback();
}
