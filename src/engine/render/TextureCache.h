#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

class Atlas;
class Sprite;

/// Puts sprites and glyphs into textures when they are first drawn: small ones into one shared atlas, large ones each
/// into their own. What it gives out is good until the next frame begins.
class TextureCache {
public:
    struct Glyph {
        TextureRegion Region;
        Rect Bounds;  ///< In pixels from the pen.
    };

    TextureCache();
    ~TextureCache();

    void BeginFrame();

    /// The sprite after so many halvings. No sprite gives plain white, here and below.
    TextureRegion Shared(const Sprite* sprite, int halvings);
    /// The same in a texture of its own.
    TextureRegion Alone(const Sprite* sprite, int halvings);
    Glyph GlyphOf(const GlyphStyle& style);

private:
    using SpriteKey = std::pair<const Sprite*, int>;

    struct LoneTexture {
        std::unique_ptr<Texture> Pixels;
        bool Opaque = false;
        int64_t LastFrame = 0;
    };

    struct GlyphHash {
        size_t operator()(const GlyphStyle& style) const;
    };

    TextureRegion Pack(const Bitmap& pixels);
    void ReplaceAtlas();
    void DropUnusedTextures();

    std::unique_ptr<Atlas> _atlas;
    /// Full atlases that this frame's batches still draw from.
    std::vector<std::unique_ptr<Atlas>> _retired;
    std::map<SpriteKey, TextureRegion> _sprites;
    std::unordered_map<GlyphStyle, Glyph, GlyphHash> _glyphs;
    std::map<SpriteKey, LoneTexture> _alone;
    int64_t _frame = 0;
    std::optional<int64_t> _replacedInFrame;
};
