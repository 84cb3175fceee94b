#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/text/RichText.h"

struct PlacedCharacter : StyledCharacter {
    uint32_t Glyph = 0;
    Vec2 Pen{};  ///< The left end of its piece of the baseline.
    float Advance = 0;
    bool HasInk = false;
};

/// A text broken into lines. The origin is the top-left corner of the block that the lines make, and y points up.
struct TextLayout {
    static constexpr float LineHeight = 1.3f;  ///< In font sizes.

    TextLayout() = default;
    /// A wrap width of 0 breaks only at line feeds. Alignment runs from 0, left, to 1, right. A text of more lines than
    /// the most, unless that is 0, keeps only those and ends them with "…".
    TextLayout(const StyledText& text, float fontSize, float wrapWidth, float alignment, int mostLines = 0);

    /// The character's cell, one line high. An index past the last one gives the empty cell where the text ends.
    Rect CharacterRect(size_t index) const;

    std::vector<PlacedCharacter> Characters;
    float FontSize = 0;
    Vec2 Size{};
    Vec2 EndPen{};
};
