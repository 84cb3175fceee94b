#pragma once

#include <optional>
#include <string>

#include "engine/render/Graphic.h"
#include "engine/text/TextLayout.h"

/// Text in its node's rectangle, on a canvas or in the world. What does not fit sticks out, unless it may shrink.
class Label : public Graphic {
public:
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

    void Describe(Fields& field) override;
    void Paint(Painter& painter) const override;
    /// At the full font size; the width matters only to a label that wraps, and 0 leaves it open.
    Vec2 PreferredSize(float width) const override;

    /// The text as the player reads it, without its tags.
    std::string PlainText() const;
    /// The cell of a character of the plain text, in the node's own space; past the last one, where the text ends.
    Rect CharacterRect(size_t index) const;

    std::string Text;
    float FontSize = 36;
    Alignment Align = Alignment::Center;
    std::optional<Color> Outline;
    float OutlineWidth = 4;
    bool Wrap = false;
    /// Makes the text smaller, down to half, until it fits.
    bool Shrink = false;
    /// A text of more lines shows only that many, the last ending in "…"; 0 shows them all.
    int MostLines = 0;
    /// Off, tags are shown as they are. To switch it off for a part of the text, use RichText::Literal.
    bool Markup = true;

private:
    /// All that a layout depends on besides the text, so that changes need no setters.
    struct Format {
        float FontSize = 0;
        float WrapWidth = 0;
        float Alignment = 0;
        bool Markup = false;
        Vec2 ShrinkInto{};
        int MostLines = 0;

        bool operator==(const Format&) const = default;
    };

    struct CachedLayout {
        const TextLayout& For(const std::string& text, const Format& format);

        std::string Text;
        Format Key;
        TextLayout Layout;
    };

    Vec2 AlignmentShares() const;
    const TextLayout& Layout() const;
    Vec2 TopLeft(const TextLayout& layout) const;

    mutable CachedLayout _shown;
    /// Layouts ask in turn with an open and with a given width.
    mutable CachedLayout _measured[2];
};
