#pragma once

#include <string_view>

#include "engine/core/Action.h"
#include "framework/effects/MaterialEffect.h"

/// Burns a sprite away behind a glowing edge, along a direction or outward from a point.
class DissolveHelperBase : public MaterialEffect {
public:
    enum class EffectType { None, Dir, Point };

    void Describe(Fields& field) override;

    /// The callback runs when the effect ends, which is at once if it cannot play. While one is playing, only the
    /// callback is replaced.
    void ShowEffect(Action endCb);

    EffectType effectType = EffectType::Dir;
    float duration = 0.6f;
    const Sprite* dissolveTex = nullptr;  ///< None takes the stock noise.
    Vec2 dissolveTexTilling{1};
    Vec2 dissolveTexOffset{};
    Color dissolveEdgeColor{1, 0.75f, 0.3f, 1};
    float edgeWidth = 0.1f;
    float intensity = 1;
    Vec2 scrollSpeed{};
    float dissolveDirX = 0, dissolveDirY = 0;  ///< No direction dissolves by the noise alone.
    float dissolveCenterX = 0.5f, dissolveCenterY = 0.5f;

protected:
    virtual std::string_view ShaderName() const = 0;

private:
    void LateUpdate() override;
    void CreateMaterial();
    float ClipEnd() const;
    void End();

    Action _endCallback;
    bool _playing = false;
    float _playTime = 0;
    float _clipEnd = 0;
};
