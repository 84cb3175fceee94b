#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <span>

#include "engine/text/Font.h"

namespace {

/// From the top of a line, in font sizes: it puts an ideograph in the line's middle.
constexpr float Baseline = TextLayout::LineHeight / 2 + 0.38f;
/// A label that was given its own preferred width must not wrap over a rounding error.
constexpr float WidthTolerance = 1.001f;

using Line = std::span<PlacedCharacter>;

/// For each character, whether a line may end after it.
std::vector<char> FindBreaks(const StyledText& text) {
    std::vector<utf32_t> codes;
    for (const StyledCharacter& character : text) codes.push_back(character.Code);
    std::vector<char> breaks(text.size());
    if (!text.empty()) set_linebreaks_utf32(codes.data(), codes.size(), "zh", breaks.data());
    return breaks;
}

/// How many characters go on the first line. Blanks may hang over its end; a word longer than a line is cut.
size_t FirstLineLength(Line rest, std::span<const char> breaks, float wrapWidth) {
    size_t lastBreak = 0;
    float width = 0;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i].Code == '\n') return i + 1;
        width += rest[i].Advance;
        const bool overflows = wrapWidth > 0 && width > wrapWidth * WidthTolerance;
        if (overflows && rest[i].HasInk && i > 0) return lastBreak > 0 ? lastBreak : i;
        if (breaks[i] == LINEBREAK_ALLOWBREAK) lastBreak = i + 1;
    }
    return rest.size();
}

/// A text that ends in a line feed has an empty last line.
std::vector<Line> BreakLines(Line rest, std::span<const char> breaks, float wrapWidth) {
    std::vector<Line> lines;
    do {
        lines.push_back(rest.first(FirstLineLength(rest, breaks.last(rest.size()), wrapWidth)));
        rest = rest.subspan(lines.back().size());
    } while (!rest.empty() || (!lines.back().empty() && lines.back().back().Code == '\n'));
    return lines;
}

float WidthOf(Line line, bool withTrailingBlanks) {
    while (!withTrailingBlanks && !line.empty() && !line.back().HasInk) line = line.first(line.size() - 1);
    float width = 0;
    for (const PlacedCharacter& character : line) width += character.Advance;
    return width;
}

}  // namespace

TextLayout::TextLayout(const StyledText& text, float fontSize, float wrapWidth, float alignment) : FontSize(fontSize) {
    for (const StyledCharacter& character : text) {
        const Font::Metrics& metrics = Font::Instance().Measure(character.Code);
        Characters.push_back({character, metrics.Glyph, {}, metrics.Advance * fontSize, metrics.HasInk});
    }

    const std::vector<Line> lines = BreakLines(Characters, FindBreaks(text), wrapWidth);
    const auto widthOf = [&](Line line) { return WidthOf(line, wrapWidth <= 0); };
    for (const Line line : lines) Size.x = std::max(Size.x, widthOf(line));

    for (const Line line : lines) {
        EndPen = {(Size.x - widthOf(line)) * alignment, -Size.y - Baseline * fontSize};
        for (PlacedCharacter& character : line) {
            character.Pen = EndPen;
            EndPen.x += character.Advance;
        }
        Size.y += LineHeight * fontSize;
    }
}

Rect TextLayout::CharacterRect(size_t index) const {
    const bool exists = index < Characters.size();
    const Vec2 topLeft = (exists ? Characters[index].Pen : EndPen) + Vec2(0, Baseline * FontSize);
    return {topLeft - Vec2(0, LineHeight * FontSize), topLeft + Vec2(exists ? Characters[index].Advance : 0, 0)};
}
