#include "engine/text/TextLayout.h"

#include <linebreak.h>

#include <algorithm>
#include <numeric>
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

/// The number of characters on each line. A text that ends in a line feed has an empty last line.
std::vector<size_t> BreakLines(Line text, std::span<const char> breaks, float wrapWidth) {
    std::vector<size_t> lengths;
    size_t done = 0;
    do {
        lengths.push_back(FirstLineLength(text.subspan(done), breaks.subspan(done), wrapWidth));
        done += lengths.back();
    } while (done < text.size() || (lengths.back() > 0 && text[done - 1].Code == '\n'));
    return lengths;
}

float WidthOf(Line line, bool withTrailingBlanks) {
    while (!withTrailingBlanks && !line.empty() && !line.back().HasInk) line = line.first(line.size() - 1);
    float width = 0;
    for (const PlacedCharacter& character : line) width += character.Advance;
    return width;
}

PlacedCharacter Place(const StyledCharacter& character, float fontSize) {
    const Font::Metrics& metrics = Font::Instance().Measure(character.Code);
    return {character, metrics.Glyph, {}, metrics.Advance * fontSize, metrics.HasInk};
}

/// Cuts the text after that many lines and ends the last one with an ellipsis in the style of its last character,
/// giving up as many of its characters as the ellipsis needs room for.
void KeepLines(std::vector<PlacedCharacter>& characters, std::vector<size_t>& lengths, size_t count, float wrapWidth,
               float fontSize) {
    lengths.resize(count);
    const size_t start = std::accumulate(lengths.begin(), lengths.end() - 1, size_t{0});
    size_t& length = lengths.back();
    StyledCharacter style{.Code = U'…'};
    const float room = wrapWidth * WidthTolerance - Place(style, fontSize).Advance;
    const auto fits = [&] { return wrapWidth <= 0 || WidthOf(Line(characters).subspan(start, length), true) <= room; };
    while (length > 0 && (!characters[start + length - 1].HasInk || !fits())) --length;
    if (length > 0) style = characters[start + length - 1];
    style.Code = U'…';
    characters.resize(start + length);
    characters.push_back(Place(style, fontSize));
    ++length;
}

}  // namespace

TextLayout::TextLayout(const StyledText& text, float fontSize, float wrapWidth, float alignment, int mostLines)
    : FontSize(fontSize) {
    for (const StyledCharacter& character : text) Characters.push_back(Place(character, fontSize));

    std::vector<size_t> lengths = BreakLines(Characters, FindBreaks(text), wrapWidth);
    if (mostLines > 0 && std::ssize(lengths) > mostLines)
        KeepLines(Characters, lengths, mostLines, wrapWidth, fontSize);
    std::vector<Line> lines;
    for (size_t first = 0; const size_t length : lengths) {
        lines.push_back(Line(Characters).subspan(first, length));
        first += length;
    }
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
