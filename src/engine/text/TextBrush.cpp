/*
 * Draws a laid-out text glyph by glyph. The constructor settles the glyph resolution and whether
 * the text can sit on whole pixels; both painting passes then go through the characters and hand
 * each one to PaintGlyph, which gets its place from PenOf. The layout is held by reference, so it
 * must outlive the brush.
 */
#include "engine/text/TextBrush.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Numbers.h"
#include "engine/core/Screen.h"
#include "engine/render/Painter.h"

namespace {

constexpr float SmallestGlyph = 6, LargestGlyph = 256;  // Pixels.
constexpr float UnderlineDepth = 0.2f, UnderlineThickness = 0.06f;  // Font sizes.

/// Unscaled text on a canvas gets glyphs of exactly its size. Other scales get the nearest of a few steps, or a text
/// that grows would need new glyphs in every frame.
float TexelsPerUnit(float density, float fontSize) {
    constexpr float StepsPerDoubling = 3;
    const float canvasDensity = Screen::PixelsPerUnit();
    // Neighbouring steps differ by a factor of about 1.26. A density 1.5 times the canvas's gives
    // log2(1.5) * 3, about 1.75, which rounds to 2 and so to 1.59 times the canvas's.
    const float step = std::round(std::log2(density / canvasDensity) * StepsPerDoubling);
    const float stepped = canvasDensity * std::exp2(step / StepsPerDoubling);
    return Clamp(stepped, SmallestGlyph / fontSize, LargestGlyph / fontSize);
}

}  // namespace

TextBrush::TextBrush(Painter& painter, const TextLayout& layout, Vec2 topLeft) : _painter(painter), _layout(layout) {
    const Vec2 density = painter.Density();
    _texelsPerUnit = TexelsPerUnit(std::max(density.x, density.y), layout.FontSize);
    // Holds when a texel covers one pixel on both axes; whole-texel positions then keep the glyphs
    // sharp. Other text keeps its fractional positions.
    _snaps = glm::length(density / _texelsPerUnit - 1.0f) < 0.001f;
    _topLeft = _snaps ? painter.Snap(topLeft) : topLeft;
}

void TextBrush::PaintOutline(Color color, float width) const {
    for (const PlacedCharacter& character : _layout.Characters) PaintGlyph(character, color, width);
}

void TextBrush::PaintLetters(Color color) const {
    for (const PlacedCharacter& character : _layout.Characters) {
        const Color ink = character.Ink ? character.Ink->WithAlpha(character.Ink->A * color.A) : color;
        PaintGlyph(character, ink, 0);
        if (character.Underline) PaintUnderline(character, ink);
    }
}

Vec2 TextBrush::PenOf(const PlacedCharacter& character) const {
    return _topLeft + (_snaps ? glm::round(character.Pen * _texelsPerUnit) / _texelsPerUnit : character.Pen);
}

void TextBrush::PaintGlyph(const PlacedCharacter& character, Color color, float outlineWidth) const {
    const Vec2 pen = PenOf(character);
    const float reach = _layout.FontSize * 1.5f + outlineWidth;
    // Blanks, and characters whose generous surroundings are out of view, stop here before a glyph
    // is requested.
    if (!character.HasInk || !_painter.Shows({pen - reach, pen + reach})) return;

    const auto toGlyphUnits = [&](float length) {
        return RoundToInt(length * _texelsPerUnit * GlyphStyle::UnitsPerPixel);
    };
    const auto [region, bounds] = _painter.Glyph({character.Glyph, toGlyphUnits(_layout.FontSize),
                                                  toGlyphUnits(std::min(outlineWidth, _layout.FontSize)), character.Bold});
    const Rect rect{pen + bounds.Min / _texelsPerUnit, pen + bounds.Max / _texelsPerUnit};
    _painter.Draw(region, Polygon(rect, region.UV), color);
}

void TextBrush::PaintUnderline(const PlacedCharacter& character, Color color) const {
    // Uses the unrounded pen, so that the underlines of neighbours meet without gaps. The line is
    // at least one texel thick.
    const Vec2 start = _topLeft + character.Pen - Vec2(0, UnderlineDepth * _layout.FontSize);
    const float thickness = std::max(UnderlineThickness * _layout.FontSize, 1 / _texelsPerUnit);
    _painter.DrawSprite(nullptr, {start, start + Vec2(character.Advance, thickness)}, color);
}
