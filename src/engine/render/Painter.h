#pragma once

#include "engine/core/Color.h"
#include "engine/render/Polygon.h"
#include "engine/render/TextureCache.h"

struct DrawList;
class Material;

/// What a graphic paints with. It takes shapes in the graphic's own space, then places, fades and clips them.
class Painter {
public:
    enum class Blend { Over, Add };

    /// Where and how one graphic appears, in the viewport's pixels.
    struct Setting {
        Transform ToPixels;
        Rect Clip;
        float Alpha = 1;
        const Material* Shading = nullptr;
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
    DrawList& _list;
    TextureCache& _textures;
    Setting _setting;
};
