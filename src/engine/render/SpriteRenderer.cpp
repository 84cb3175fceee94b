/*
 * Draws a sprite over its node's rectangle, in the node's own units.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/Painter.h"

void SpriteRenderer::Describe(Fields& field) {
    Graphic::Describe(field);
    field("sprite", Picture);
}

Vec2 SpriteRenderer::DrawnSize() const {
    const Vec2 size = GetNode().Size();
    return size == Vec2{} && Picture ? Picture->WorldSize() : size;
}

void SpriteRenderer::Paint(Painter& painter) const {
    if (!Picture) return;
    const Vec2 size = DrawnSize();
    // Puts the pivot at the local origin: size (2, 4) with pivot (0.5, 0) spans (-1, 0) to (1, 4).
    const Vec2 corner = -GetNode().Pivot() * size;
    painter.DrawSprite(Picture, {corner, corner + size}, Tint);
}
