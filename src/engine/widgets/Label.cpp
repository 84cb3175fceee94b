/*
 * Lays out a text for its node and paints it, outline first. Painting and CharacterRect share the
 * layout kept in _shown, while PreferredSize keeps its own in _measured. Horizontal alignment is
 * part of the layout; vertical alignment comes in through TopLeft, which turns layout positions
 * into positions in the node.
 */
#include "engine/widgets/Label.h"

#include "engine/core/Text.h"
#include "engine/render/Painter.h"
#include "engine/scene/Fields.h"
#include "engine/text/TextBrush.h"

namespace {

/// Shrinking goes by a few fixed steps, so that shrunk labels share their glyphs.
constexpr float ShrinkStep = 0.05f;
// Ten steps of 0.05 end at half the font size.
constexpr int MostShrinkSteps = 10;

StyledText Read(const std::string& text, bool markup) { return markup ? RichText::Parse(text) : RichText::Plain(text); }

/// A side of 0 sets no limit. The gap above the first line and below the last one may stick out.
bool Fits(const TextLayout& layout, Vec2 room) {
    // A single line of size 20 is 26 high but counts as 20.
    const float height = layout.Size.y - (TextLayout::LineHeight - 1) * layout.FontSize;
    return (room.x <= 0 || layout.Size.x <= room.x * 1.001f) && (room.y <= 0 || height <= room.y);
}

}  // namespace

void Label::Describe(Fields& field) {
    Graphic::Describe(field);
    field("text", Text);
    field("font", FontSize);
    field("align", Align,
          {"top-left", "top", "top-right", "left", "center", "right", "bottom-left", "bottom", "bottom-right"});
    field("outline", Outline);
    field("outlineWidth", OutlineWidth);
    field("wrap", Wrap);
    field("shrink", Shrink);
    field("mostLines", MostLines);
    field("markup", Markup);
}

void Label::Paint(Painter& painter) const {
    if (Text.empty() || FontSize <= 0) return;
    const TextLayout& layout = Layout();
    const TextBrush brush(painter, layout, TopLeft(layout));
    // A tint alpha of 0.5 leaves a quarter of the outline's alpha. The width shrinks with the
    // letters: 4 at size 40 becomes 3 at size 30.
    if (Outline && Outline->A > 0 && OutlineWidth > 0) {
        // It lies under the letters too, and would muddy them if it did not fade faster.
        brush.PaintOutline(Outline->WithAlpha(Outline->A * Tint.A * Tint.A), OutlineWidth * layout.FontSize / FontSize);
    }
    brush.PaintLetters(Tint);
}

Vec2 Label::PreferredSize(float width) const {
    const Format format{.FontSize = FontSize, .WrapWidth = Wrap ? width : 0, .Markup = Markup, .MostLines = MostLines};
    // Questions with and without a width have separate caches, so that asking both in turn does
    // not redo the layout.
    return _measured[width > 0].For(Text, format).Size;
}

std::string Label::PlainText() const {
    std::u32string codes;
    for (const StyledCharacter& character : Read(Text, Markup)) codes += character.Code;
    return EncodeUtf8(codes);
}

Rect Label::CharacterRect(size_t index) const {
    const TextLayout& layout = Layout();
    const Rect cell = layout.CharacterRect(index);
    return {cell.Min + TopLeft(layout), cell.Max + TopLeft(layout)};
}

Vec2 Label::AlignmentShares() const {
    const int place = static_cast<int>(Align);
    // Align counts row by row from the top left: 2, top-right, gives (1, 1) and 3, left, gives (0,
    // 0.5).
    return Vec2(place % 3, 2 - place / 3) * 0.5f;
}

const TextLayout& Label::Layout() const {
    const Vec2 room = GetNode().Size();
    return _shown.For(Text,
                      {FontSize, Wrap ? room.x : 0, AlignmentShares().x, Markup, Shrink ? room : Vec2{}, MostLines});
}

Vec2 Label::TopLeft(const TextLayout& layout) const {
    const Vec2 shares = AlignmentShares();
    // Centred text starts at the rectangle's middle, moved by half the block's width to the left
    // and half its height up.
    return GetNode().LocalRect().At(shares) + layout.Size * (Vec2(0, 1) - shares);
}

const TextLayout& Label::CachedLayout::For(const std::string& text, const Format& format) {
    // The returned reference keeps its content until a call with another text or format overwrites
    // it.
    if (format == Key && text == Text) return Layout;
    Text = text;
    Key = format;

    const StyledText styled = Read(text, format.Markup);
    for (int step = 0; step <= MostShrinkSteps; ++step) {
        const float fontSize = format.FontSize * (1 - ShrinkStep * step);
        Layout = TextLayout(styled, fontSize, format.WrapWidth, format.Alignment, format.MostLines);
        // Without Shrink the room is zero and the first layout passes. If no step fits, the
        // smallest one stays.
        if (Fits(Layout, format.ShrinkInto)) break;
    }
    return Layout;
}
