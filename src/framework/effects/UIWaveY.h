#pragma once

#include "engine/scene/Component.h"

class Image;

/// Cuts an image off above a rolling line, like liquid in a glass. The image brings the wave material.
class UIWaveY : public Component {
public:
    void Describe(Fields& field) override;

    /// At 0 the line lies bottomEndPixel above the sprite's bottom, at 1 topStartPixel below its top.
    void SetClipY(float percent, int topStartPixel, int bottomEndPixel);

protected:
    void OnEnable() override { Init(); }

private:
    /// False when there is no image with a material.
    bool Init();

    Handle<Image> _target;
    float _waveH = 0.075f;
    float _phaseBase = 0;
    float _phaseTilling = 1;
};
