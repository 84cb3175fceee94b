#pragma once

#include <array>
#include <span>

#include "engine/core/Color.h"
#include "engine/render/DrawList.h"
#include "engine/render/Polygon.h"
#include "engine/render/TextureCache.h"

class Material;

/// What a graphic paints with. It takes shapes in the graphic's own space, then places, fades and clips them.
class Painter {
public:
    enum class Blend { Over, Add };

    /// A cover's rectangle with rounded corners, placed as its node is (turned, perhaps) and cut by the clip that the
    /// node lies in, in the viewport's pixels. What is painted beneath it does not show there, or shows only as much
    /// as the cover has faded.
    class Hole {
    public:
        /// A side of the outline: the line through the point, with the normal pointing inward.
        struct Side {
            Vec2 Point, Normal;
        };

        /// The rectangle and the radius are in the node's own space, which `toPixels` maps; the clip is upright.
        Hole(const Rect& rect, float radius, const Transform& toPixels, const Rect& clip, float shows);

        /// The outline as a convex polygon that just holds the rounded rectangle, three sides round each corner,
        /// and the sides of the clip that cut into it.
        std::span<const Side> Outline() const { return {_sides.data(), _sideCount}; }

        /// Upright bounds of the outline.
        Rect Area;
        /// How much of what lies beneath still shows, from 0 to 1.
        float Shows = 0;

    private:
        std::array<Side, 16> _sides;
        size_t _sideCount = 0;
    };

    /// Where and how one graphic appears, in the viewport's pixels.
    struct Setting {
        Transform ToPixels;
        Rect Clip;
        float Alpha = 1;
        const Material* Shading = nullptr;
        std::span<const Hole* const> Holes;
    };

    Painter(DrawList& list, TextureCache& textures, const Setting& setting)
        : _list(list), _textures(textures), _setting(setting) {}

    /// Pixels per unit of the graphic's space, along its own axes.
    Vec2 Density() const;
    bool Shows(const Rect& rect) const;
    /// The nearest point that lies on a pixel's corner.
    Vec2 Snap(Vec2 point) const;

    /// The sprite at the level of detail that suits it when the whole of it is drawn at that size.
    TextureRegion Region(const Sprite* sprite, Vec2 drawnSize);
    TextureCache::Glyph Glyph(const GlyphStyle& style) { return _textures.GlyphOf(style); }

    void Draw(const TextureRegion& region, Polygon shape, Color color, Blend blend = Blend::Over);
    /// No sprite fills the rectangle with the colour.
    void DrawSprite(const Sprite* sprite, const Rect& rect, Color color);

private:
    /// Adds the shape less the holes from that one on.
    void Add(const DrawList::State& state, const Polygon& shape, Pixel tint, size_t firstHole);

    DrawList& _list;
    TextureCache& _textures;
    Setting _setting;
};
