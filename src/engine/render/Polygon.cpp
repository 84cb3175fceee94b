/*
 * Holds a textured convex shape as a ring of corners and trims it with straight cuts. Cut rewrites
 * the ring in place and mixes texture coordinates along with positions. CutTo calls it for those
 * sides of a rectangle that the shape sticks out of.
 */
#include "engine/render/Polygon.h"

Polygon::Polygon(const Rect& rect, const Rect& uv) {
    _corners[0] = {rect.Min, uv.Min};
    _corners[1] = {{rect.Max.x, rect.Min.y}, {uv.Max.x, uv.Min.y}};
    _corners[2] = {rect.Max, uv.Max};
    _corners[3] = {{rect.Min.x, rect.Max.y}, {uv.Min.x, uv.Max.y}};
}

Rect Polygon::Bounds() const {
    Rect bounds{_corners[0].Position, _corners[0].Position};
    for (const Corner& corner : Corners()) {
        bounds = {glm::min(bounds.Min, corner.Position), glm::max(bounds.Max, corner.Position)};
    }
    return bounds;
}

void Polygon::Apply(const Transform& transform) {
    for (size_t i = 0; i < _count; ++i) _corners[i].Position = transform * _corners[i].Position;
}

void Polygon::Cut(Vec2 point, Vec2 normal) {
    const Polygon whole = *this;
    _count = 0;
    // One step can append two corners, a kept one and a crossing, so the loop stops while there is
    // still room for both.
    for (size_t i = 0; i < whole._count && _count + 2 <= _corners.size(); ++i) {
        const Corner& from = whole._corners[i];
        const Corner& to = whole._corners[(i + 1) % whole._count];
        const float fromDepth = glm::dot(from.Position - point, normal);
        const float toDepth = glm::dot(to.Position - point, normal);
        if (fromDepth > 0) _corners[_count++] = from;
        if ((fromDepth > 0) == (toDepth > 0)) continue;
        // Depths of 3 and -1 give 0.75 of the way along the edge. The length of the normal cancels
        // out, so it need not be a unit vector.
        const float share = fromDepth / (fromDepth - toDepth);
        _corners[_count++] = {from.Position + (to.Position - from.Position) * share, glm::mix(from.UV, to.UV, share)};
    }
}

void Polygon::CutTo(const Rect& rect) {
    const Rect bounds = Bounds();
    if (bounds.Intersection(rect).IsEmpty()) {
        _count = 0;
        return;
    }
    if (bounds.Min.x < rect.Min.x) Cut(rect.Min, {1, 0});
    if (bounds.Min.y < rect.Min.y) Cut(rect.Min, {0, 1});
    if (bounds.Max.x > rect.Max.x) Cut(rect.Max, {-1, 0});
    if (bounds.Max.y > rect.Max.y) Cut(rect.Max, {0, -1});
}
