#pragma once

#include "engine/render/Graphic.h"
#include "engine/render/Sprite.h"

/// A sprite in the world. It fills its node's rectangle; on a node without a size it has the sprite's own.
class SpriteRenderer : public Graphic {
public:
    void Describe(Fields& field) override;
    void Paint(Painter& painter) const override;

    /// In the node's own units.
    Vec2 DrawnSize() const;

    /// None draws nothing.
    const Sprite* Picture = nullptr;
};
