#include "framework/effects/ReplaceShaderInnerTime.h"

#include "engine/core/Clock.h"
#include "engine/render/SpriteRenderer.h"
#include "framework/AdvDebug.h"

namespace {

constexpr std::string_view TimeProperty = "_ReplaceInnerTime";

}  // namespace

void ReplaceShaderInnerTime::Describe(Fields& field) {
    field("timeUpdateMode", _timeUpdateMode,
          {"ScaledUpdateTime", "ScaledFixedUpdateTime", "UnscaledUpdateTime", "UnscaledFixedUpdateTime"});
    field("renderObjectType", _renderObjectType);
}

void ReplaceShaderInnerTime::SetTime(float time) {
    if (_material) _material->SetVector(TimeProperty, {time / 20, time, 2 * time, 3 * time});
}

void ReplaceShaderInnerTime::OnEnable() {
    if (_renderObjectType != RenderObjectType::Renderer && _renderObjectType != RenderObjectType::UI) {
        return AdvDebug::Warning("不支持的渲染物体类型", DebugTag);
    }
    _material = FindMaterial();
    if (!_material) return GiveUp("没有找到材质对象，请确认渲染对象是否是Renderer或者是Graphic的子类");
    if (!_material->HasProperty(TimeProperty)) GiveUp("请先把Shader的内置时间变量替换为_ReplaceInnerTime，否则本组件无效");
}

MaterialPtr ReplaceShaderInnerTime::FindMaterial() const {
    if (_renderObjectType == RenderObjectType::UI) {
        const Graphic* graphic = GetComponent<Graphic>();
        return graphic ? graphic->CustomMaterial : nullptr;
    }
    // A renderer gets a copy of its own, as clones of one template share their material.
    SpriteRenderer* renderer = GetComponent<SpriteRenderer>();
    if (!renderer || !renderer->CustomMaterial) return nullptr;
    return renderer->CustomMaterial = std::make_shared<Material>(*renderer->CustomMaterial);
}

void ReplaceShaderInnerTime::GiveUp(std::string_view warning) {
    AdvDebug::Warning(warning, DebugTag);
    SetEnabled(false);
}

void ReplaceShaderInnerTime::Update() {
    if (_timeUpdateMode == TimeUpdateMode::ScaledUpdateTime) SetTime(Clock::Time());
    if (_timeUpdateMode == TimeUpdateMode::UnscaledUpdateTime) SetTime(Clock::UnscaledTime());
}

void ReplaceShaderInnerTime::FixedUpdate() {
    if (_timeUpdateMode == TimeUpdateMode::ScaledFixedUpdateTime) SetTime(Clock::FixedTime());
    if (_timeUpdateMode == TimeUpdateMode::UnscaledFixedUpdateTime) SetTime(Clock::UnscaledTime());
}
