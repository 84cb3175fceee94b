#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>
#include <glm/trigonometric.hpp>

#include "engine/core/Numbers.h"
#include "engine/render/Sprite.h"

namespace {

/// Bilinear filtering stays smooth down to about half size, and beyond that a halved copy takes over. Choosing the
/// copy here costs far less than mipmaps do on software GL, and only the copies in use take up memory.
int HalvingsFor(Vec2 spriteSize, Vec2 drawnPixels) {
    constexpr float MostTexelsPerPixel = 2.05f;
    constexpr int MostHalvings = 4;
    const Vec2 texelsPerPixel = spriteSize / drawnPixels;
    float excess = std::min(texelsPerPixel.x, texelsPerPixel.y) / MostTexelsPerPixel;
    int halvings = 0;
    for (; excess > 1 && halvings < MostHalvings; excess /= 2) ++halvings;
    return halvings;
}

uint8_t ToByte(float channel) { return static_cast<uint8_t>(Clamp01(channel) * 255 + 0.5f); }

/// A premultiplied colour at a share of its strength.
Pixel Faded(Pixel tint, float share) {
    const auto fade = [&](uint8_t channel) { return ToByte(static_cast<float>(channel) / 255 * share); };
    return {fade(tint.R), fade(tint.G), fade(tint.B), fade(tint.A)};
}

}  // namespace

// Three sides round each corner, so the outline strays less than a 25th of the radius outside the rounding. They are
// traced in the node's own space, counter-clockwise from the bottom side, and mapped: a map keeps a line that touches
// the rounding touching it, so the outline stays as close however the node is turned or stretched.
Painter::Hole::Hole(const Rect& rect, float radius, const Transform& toPixels, const Rect& clip, float shows)
    : Shows(shows) {
    constexpr size_t SidesPerCorner = 3;
    radius = std::clamp(radius, 0.0f, std::min(rect.Width(), rect.Height()) / 2);
    const Vec2 centres[] = {{rect.Max.x - radius, rect.Min.y + radius},
                            {rect.Max.x - radius, rect.Max.y - radius},
                            {rect.Min.x + radius, rect.Max.y - radius},
                            {rect.Min.x + radius, rect.Min.y + radius}};
    // Inward is a quarter turn counter-clockwise from along the outline, or clockwise once the map mirrors it.
    const float turn = toPixels.Determinant() < 0 ? -1.0f : 1.0f;
    for (size_t i = 0; i < 4 * SidesPerCorner; ++i) {
        // Each corner starts with the straight side before it, at -90, 0, 90 and 180 degrees.
        const float degrees = -90.0f + static_cast<float>(i) * 90.0f / SidesPerCorner;
        const Vec2 outward(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
        const Vec2 along = toPixels.Direction({-outward.y, outward.x});
        _sides[_sideCount++] = {toPixels * (centres[i / SidesPerCorner] + outward * radius),
                              Vec2(-along.y, along.x) * turn};
    }

    const Rect bounds = toPixels.Bounds(rect);
    Area = bounds.Intersection(clip);
    if (clip.Min.x > bounds.Min.x) _sides[_sideCount++] = {clip.Min, {1, 0}};
    if (clip.Min.y > bounds.Min.y) _sides[_sideCount++] = {clip.Min, {0, 1}};
    if (clip.Max.x < bounds.Max.x) _sides[_sideCount++] = {clip.Max, {-1, 0}};
    if (clip.Max.y < bounds.Max.y) _sides[_sideCount++] = {clip.Max, {0, -1}};
}

Vec2 Painter::Density() const { return {glm::length(_setting.ToPixels.XAxis), glm::length(_setting.ToPixels.YAxis)}; }

bool Painter::Shows(const Rect& rect) const {
    return !_setting.ToPixels.Bounds(rect).Intersection(_setting.Clip).IsEmpty();
}

Vec2 Painter::Snap(Vec2 point) const { return _setting.ToPixels.Inverse() * glm::round(_setting.ToPixels * point); }

TextureRegion Painter::Region(const Sprite* sprite, Vec2 drawnSize) {
    const int halvings = sprite ? HalvingsFor(sprite->Size, drawnSize * Density()) : 0;
    return _setting.Shading ? _textures.Alone(sprite, halvings) : _textures.Shared(sprite, halvings);
}

void Painter::Draw(const TextureRegion& region, Polygon shape, Color color, Blend blend) {
    shape.Apply(_setting.ToPixels);
    shape.CutTo(_setting.Clip);

    // With premultiplied colours, light that covers nothing simply adds: both blends share a batch.
    const float alpha = Clamp01(color.A * _setting.Alpha);
    const Pixel tint{ToByte(color.R * alpha), ToByte(color.G * alpha), ToByte(color.B * alpha),
                     ToByte(blend == Blend::Add ? 0 : alpha)};
    const bool covers = region.Opaque && tint.A == 255 && !_setting.Shading;
    Add({region.Source, _setting.Shading, !covers}, shape, tint, 0);
}

void Painter::Add(const DrawList::State& state, const Polygon& shape, Pixel tint, size_t firstHole) {
    if (shape.Corners().size() < 3) return;
    for (size_t i = firstHole; i < _setting.Holes.size(); ++i) {
        const Hole& hole = *_setting.Holes[i];
        if (shape.Bounds().Intersection(hole.Area).IsEmpty()) continue;
        // What lies outside the first side, then outside the second but inside the first, and so on, is the shape
        // less the hole, in convex pieces; what lies inside every side is hidden, or faded with the cover.
        Polygon inside = shape;
        for (const Hole::Side& side : hole.Outline()) {
            Polygon outside = inside;
            outside.Cut(side.Point, -side.Normal);
            if (outside.Corners().size() >= 3) Add(state, outside, tint, i + 1);
            inside.Cut(side.Point, side.Normal);
            if (inside.Corners().size() < 3) return;
        }
        if (hole.Shows > 0) Add({state.Source, state.Shading, true}, inside, Faded(tint, hole.Shows), i + 1);
        return;
    }
    _list.Add(state, shape, tint);
}

// The texture is made even out of sight, so that a sprite that comes into view, such as a fighter walking in, was
// decoded when it appeared in the scene rather than during its entrance.
void Painter::DrawSprite(const Sprite* sprite, const Rect& rect, Color color) {
    const TextureRegion region = Region(sprite, rect.Size());
    if (Shows(rect)) Draw(region, Polygon(rect, region.UV), color);
}
