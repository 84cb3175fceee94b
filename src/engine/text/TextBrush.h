#pragma once

#include "engine/core/Color.h"
#include "engine/text/TextLayout.h"

class Painter;

/// Paints a laid-out text with glyphs made for the size that it has on the screen.
class TextBrush {
public:
    TextBrush(Painter& painter, const TextLayout& layout, Vec2 topLeft);

    void PaintOutline(Color color, float width) const;
    /// Characters with an ink of their own take only the colour's alpha.
    void PaintLetters(Color color) const;

private:
    Vec2 PenOf(const PlacedCharacter& character) const;
    void PaintGlyph(const PlacedCharacter& character, Color color, float outlineWidth) const;
    void PaintUnderline(const PlacedCharacter& character, Color color) const;

    Painter& _painter;
    const TextLayout& _layout;
    Vec2 _topLeft;
    float _texelsPerUnit;
    bool _snaps;
};
