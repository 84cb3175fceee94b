/*
 * Holds the settings and playback state of a timed light effect, while the subclasses choose what
 * it is drawn on. Each subclass pairs the component it looks up on its own node with the shader
 * variant named for that component, and the base stays free of both.
 */
#pragma once

#include <string_view>

#include "engine/render/SpriteRenderer.h"
#include "engine/widgets/Image.h"
#include "framework/effects/MaterialEffect.h"

/// A line of light that crosses a sprite again and again.
class ScanLightHelperBase : public MaterialEffect {
public:
    void Describe(Fields& field) override;

    /// Starts over from the delay.
    void Play();
    void Stop();
    void EffectEnd() { Stop(); }

    float delayTime = 0;
    float duration = 1;
    float interval = 1;
    Color lightColor;
    float scanDirX = 0, scanDirY = 0;
    float lineWidth = 0.1f;

protected:
    // Pure, so a new kind of target needs a subclass that overrides this and OwnGraphic together.
    virtual std::string_view ShaderName() const = 0;

private:
    void LateUpdate() override;
    Routine SweepAfter(float seconds);

    Handle<RunningRoutine> _waitRoutine;
    bool _playing = false;
    float _playTime = 0;
    float _clipEnd = 0;
};

class UIScanLightHelper : public ScanLightHelperBase {
protected:
    Handle<Graphic> OwnGraphic() const override { return GetComponent<Image>(); }
    std::string_view ShaderName() const override { return "Effect/Unlit/ScanLineLight/UI"; }
};

class SpriteRendererScanLightHelper : public ScanLightHelperBase {
protected:
    Handle<Graphic> OwnGraphic() const override { return GetComponent<SpriteRenderer>(); }
    std::string_view ShaderName() const override { return "Effect/Unlit/ScanLineLight/SpriteRenderer"; }
};
