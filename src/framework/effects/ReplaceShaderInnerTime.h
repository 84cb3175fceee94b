#pragma once

#include <string_view>

#include "engine/render/Material.h"
#include "engine/scene/Component.h"

/// Gives the material on its node a time of its own, so that the shader can follow the unscaled or the fixed clock.
class ReplaceShaderInnerTime : public Component {
public:
    enum class TimeUpdateMode { ScaledUpdateTime, ScaledFixedUpdateTime, UnscaledUpdateTime, UnscaledFixedUpdateTime };
    enum class RenderObjectType { Renderer, UI };

    static constexpr std::string_view DebugTag = "ReplaceShaderInnerTime";

    void Describe(Fields& field) override;

    void SetTime(float time);

protected:
    void OnEnable() override;
    void OnDisable() override { _material = nullptr; }

private:
    void Update() override;
    void FixedUpdate() override;
    MaterialPtr FindMaterial() const;
    void GiveUp(std::string_view warning);

    TimeUpdateMode _timeUpdateMode = TimeUpdateMode::UnscaledUpdateTime;
    RenderObjectType _renderObjectType = RenderObjectType::Renderer;
    MaterialPtr _material;
};
