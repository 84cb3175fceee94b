#pragma once

#include "engine/core/Action.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"

class Image;

/// Sweeps an image from one background picture to the next, on unscaled time.
class StoryBgDissolveHelper : public Component {
public:
    void Describe(Fields& field) override;

    /// Without a left background it starts from what is shown. An effect that is still running ends first.
    void ShowEffect(const Sprite* leftBg, const Sprite* rightBg, Action endCallback);
    /// Shows the picture plainly, or a half-dark ground for none, and ends a running effect.
    void SetImage(const Sprite* bg);

private:
    void OnEnable() override;
    Routine Sweep(MaterialPtr effectMaterial, const Sprite* rightBg);
    void Clear();

    float _effectWidth = 0.3f;
    float _duration = 1;
    bool _left2Right = true;
    Handle<Image> _img;
    bool _init = false;
    Handle<RunningRoutine> _effectRoutine;
    Action _effectEndCallback;
};
