#pragma once

#include <array>
#include <span>

#include "engine/core/Geometry.h"

/// A convex piece of a picture.
class Polygon {
public:
    struct Corner {
        Vec2 Position, UV;
    };

    Polygon(const Rect& rect, const Rect& uv);

    std::span<const Corner> Corners() const { return {_corners.data(), _count}; }
    Rect Bounds() const;

    void Apply(const Transform& transform);
    /// Keeps the side of the line through the point that the normal points to.
    void Cut(Vec2 point, Vec2 normal);
    void CutTo(const Rect& rect);

private:
    /// Each cut adds one corner at most: this leaves room for a fill, a crop, the clip and the sides of a clipped
    /// cover.
    std::array<Corner, 32> _corners;
    size_t _count = 4;
};
