/*
 * Decides which texture a sprite or glyph is drawn from and creates it on first use. Small
 * pictures are packed into the current atlas; large sprites, and those asked for through Alone,
 * get separate textures that are dropped by age once they exceed a budget. When the atlas is full,
 * a new one takes its place and the lookup maps are emptied, while the old one is kept until the
 * next BeginFrame. BeginFrame must therefore run once per frame, before any region is requested.
 */
#include "engine/render/TextureCache.h"

#include <algorithm>

#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"

namespace {

constexpr int FirstAtlasSide = 2048;
constexpr int LargestAtlasSide = 8192;
constexpr float LongestSharedSide = 1100;
constexpr float LargestSharedArea = 400 * 400;
constexpr int64_t LonePixelBudget = 10'000'000;

Bitmap Decode(const Sprite* sprite, int halvings) {
    Bitmap pixels = sprite ? sprite->Decode() : Bitmap(1, 1, {255, 255, 255, 255});
    for (int i = 0; i < halvings; ++i) pixels = pixels.Halved();
    return pixels;
}

bool IsLarge(const Sprite& sprite, int halvings) {
    const Vec2 size = sprite.Size / static_cast<float>(1 << halvings);
    // At one halving, 2000 by 600 becomes 1000 by 300: short enough, but its 300,000 pixels exceed
    // the shared area of 160,000.
    return std::max(size.x, size.y) > LongestSharedSide || size.x * size.y > LargestSharedArea;
}

}  // namespace

TextureCache::TextureCache() : _atlas(std::make_unique<Atlas>(FirstAtlasSide)) {}

TextureCache::~TextureCache() = default;

void TextureCache::BeginFrame() {
    _retired.clear();
    // Runs before the frame number advances, so textures used in the frame just finished count as
    // current and are kept.
    DropUnusedTextures();
    ++_frame;
}

TextureRegion TextureCache::Shared(const Sprite* sprite, int halvings) {
    if (sprite && IsLarge(*sprite, halvings)) return Alone(sprite, halvings);
    const SpriteKey key{sprite, halvings};
    if (const auto known = _sprites.find(key); known != _sprites.end()) return known->second;
    // Pack may empty the map, so the region is stored only after it returns.
    const TextureRegion region = Pack(Decode(sprite, halvings));
    return _sprites[key] = region;
}

TextureRegion TextureCache::Alone(const Sprite* sprite, int halvings) {
    LoneTexture& lone = _alone[{sprite, halvings}];
    if (!lone.Pixels) {
        // A sprite that is in the atlas already, such as a fighter that starts to dissolve, is copied from there:
        // decoding it again would hold up the frame.
        if (const auto shared = _sprites.find({sprite, halvings}); shared != _sprites.end()) {
            lone = {std::make_unique<Texture>(shared->second)};
        } else {
            const Bitmap pixels = Decode(sprite, halvings);
            lone = {std::make_unique<Texture>(pixels), pixels.IsOpaque()};
        }
    }
    // Stamped on every request, not just on creation, so that age means time since last use.
    lone.LastFrame = _frame;
    return {.Source = lone.Pixels.get(), .Opaque = lone.Opaque};
}

TextureCache::Glyph TextureCache::GlyphOf(const GlyphStyle& style) {
    if (const auto known = _glyphs.find(style); known != _glyphs.end()) return known->second;
    const auto [pixels, corner] = Font::Instance().Rasterize(style);
    const Glyph glyph{Pack(pixels), {corner, corner + Vec2(pixels.Width, pixels.Height)}};
    return _glyphs[style] = glyph;
}

size_t TextureCache::GlyphHash::operator()(const GlyphStyle& style) const {
    // Bold takes the lowest bit. Styles with equal hashes are still told apart by the map's own
    // comparison.
    return ((size_t{style.Index} * 8191 + style.Size) * 8191 + style.Outline) * 2 + style.Bold;
}

TextureRegion TextureCache::Pack(const Bitmap& pixels) {
    if (const auto region = _atlas->Add(pixels)) return *region;
    ReplaceAtlas();
    // The new atlas is empty, so a picture that fails here does not fit at all, and value()
    // throws.
    return _atlas->Add(pixels).value();
}

// Starting afresh sheds what earlier screens left behind. If that has only just been done, it is the present screen
// that does not fit.
void TextureCache::ReplaceAtlas() {
    // After a replacement in frame 10, another in frame 10 or 11 doubles the side, say from 2048
    // to 4096; from frame 12 on the size stays.
    const bool tooSmall = _replacedInFrame && _frame - *_replacedInFrame <= 1;
    const int side = std::min(_atlas->Side() * (tooSmall ? 2 : 1), LargestAtlasSide);
    // Batches already recorded this frame point into the old atlas, so it is retired instead of
    // destroyed.
    _retired.push_back(std::exchange(_atlas, std::make_unique<Atlas>(side)));
    _replacedInFrame = _frame;
    _sprites.clear();
    _glyphs.clear();
}

void TextureCache::DropUnusedTextures() {
    const auto area = [](const auto& entry) { return entry.second.Pixels->Width * entry.second.Pixels->Height; };
    int64_t total = 0;
    for (const auto& entry : _alone) total += area(entry);

    while (total > LonePixelBudget) {
        const auto oldest = std::ranges::min_element(_alone, {}, [](const auto& lone) { return lone.second.LastFrame; });
        // If even the oldest was used in the latest frame, so were all the others, and the total
        // may stay over budget.
        if (oldest->second.LastFrame == _frame) return;
        total -= area(*oldest);
        _alone.erase(oldest);
    }
}
