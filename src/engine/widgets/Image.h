#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

/// A sprite, or without one a plain colour, in its node's rectangle. A sprite with borders is nine-sliced.
class Image : public Graphic {
public:
    enum class FitMode { Stretch, Contain, Cover };
    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMode { None, Horizontal, Vertical, Radial };

    Image() { RaycastTarget = true; }

    void Describe(Fields& field) override;
    void Paint(Painter& painter) const override;
    Vec2 PreferredSize(float width) const override;

    const Sprite* ShownPicture() const { return OverridePicture ? OverridePicture : Picture; }
    /// Gives the node the shown sprite's own size.
    void SetNativeSize();
    /// The shown sprite's alpha at a point of the node's own space; 1 without a sprite.
    float AlphaAt(Vec2 localPoint) const;

    const Sprite* Picture = nullptr;
    /// Shown in place of Picture while it is set.
    const Sprite* OverridePicture = nullptr;
    FitMode Fit = FitMode::Stretch;
    FillMode Fill = FillMode::None;
    /// Anything outside 0 to 1 draws as the nearer end.
    float FillAmount = 1;

private:
    /// Where the whole sprite lies, which under Cover is beyond the node.
    Rect PictureRect() const;
};
