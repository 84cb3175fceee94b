#include <string>

#include "engine/core/Random.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "support/EngineTest.h"

namespace {

/// The characters, each followed by * if bold, _ if underlined, and R or C if red or of another ink.
std::string Spell(const StyledText& text) {
    std::u32string spelled;
    for (const StyledCharacter& character : text) {
        spelled += character.Code;
        if (character.Bold) spelled += '*';
        if (character.Underline) spelled += '_';
        if (character.Ink) spelled += character.Ink == Color{1, 0, 0, 1} ? 'R' : 'C';
    }
    return EncodeUtf8(spelled);
}

/// The text with | where a new line begins.
std::string Lines(const TextLayout& layout) {
    std::u32string lines;
    for (size_t i = 0; i < layout.Characters.size(); ++i) {
        // A break is recognised by a change of pen height alone, so the characters of one line
        // must share the same pen y. A newline is itself a character and stays at the end of the
        // line it closes.
        if (i > 0 && layout.Characters[i].Pen.y != layout.Characters[i - 1].Pen.y) lines += '|';
        lines += layout.Characters[i].Code;
    }
    return EncodeUtf8(lines);
}

class TextTest : public EngineTest {
protected:
    Handle<Label> MakeLabel(std::string text, Vec2 size) {
        const Handle<Label> label = Node::Create("Label")->AddComponent<Label>();
        label->GetNode().SetSize(size);
        label->Text = std::move(text);
        label->FontSize = 10;
        return label;
    }
};

TEST(RichTextTest, StylesBalancedTagsAndShowsAllOthers) {
    // A closing tag brings back the style around it: in the first case 钻 is red, c cyan and d red
    // again. Tags without a partner are shown as characters. In "<b><u></b></u>" the bold pair
    // closes first, so the inner <u> is spelled out in bold and the late </u> plainly.
    const std::pair<std::string, std::string> cases[] = {
        {"a<color=#FF0000>钻<color=cyan>c</color>d</color>e", "a钻RcCdRe"},
        {"<b>a<u>b</u></b>c", "a*b*_c"},
        {"<b>a", "<b>a"},
        {"a</u>", "a</u>"},
        {"<i>a</i>", "<i>a</i>"},
        {"<color=nope>a</color>", "<color=nope>a</color>"},
        {"<b><u></b></u>", "<*u*>*</u>"},
        {"1<2 <<b>a</b>", "1<2 <a*"},
        {"<u>" + RichText::Literal("</u><lt>") + "</u>", "<_/_u_>_<_l_t_>_"},
    };
    for (const auto& [markup, expected] : cases) EXPECT_EQ(Spell(RichText::Parse(markup)), expected) << markup;
}

TEST_F(TextTest, ScrambledMarkupLaysOutAndSurvivesEscaping) {
    const std::string pieces[] = {"<b>", "</b>", "<u>", "</u>", "<color=red>", "</color>", "<color=", "<lt>",
                                  "<",   ">",    "字",  "\n",   " ",           "\xE5",     "a"};
    // The fixed seed gives the same 500 texts in each run, so a failure can be repeated.
    RandomGenerator random(1);
    for (int round = 0; round < 500; ++round) {
        std::string text;
        for (int count = random.Range(0, 16); count > 0; --count) {
            // The upper bound of Range is exclusive; an inclusive one would index past the end of
            // pieces.
            text += pieces[random.Range(0, static_cast<int>(std::size(pieces)))];
        }
        const StyledText styled = RichText::Parse(text);
        // A width of 5 is narrower than one Chinese character, yet the layout must neither drop a
        // character nor loop for ever.
        EXPECT_EQ(TextLayout(styled, 10, 5, 0).Characters.size(), styled.size());
        EXPECT_EQ(Spell(RichText::Parse(RichText::Literal(text))), Spell(RichText::Plain(text)));
    }
    // The stray byte reads as U+FFFD, which the font lacks.
    EXPECT_EQ(TakeFaults(), 1);
}

TEST_F(TextTest, BreaksLinesWhereAReaderWould) {
    // Forty units hold four Chinese characters. A comma may not begin a line, so 四 moves down with
    // it, and an opening bracket may not end one. A word moves down whole, spaces hang past the
    // edge, and a run too long for a line is split where it stops fitting.
    const std::pair<std::string, std::string> cases[] = {
        {"一二三四五六", "一二三四|五六"}, {"一二三四，五", "一二三|四，五"},   {"一二三（四）", "一二三|（四）"},
        {"一二 word 三", "一二 |word 三"}, {"一二三四   五", "一二三四   |五"}, {"0123456789", "012345|6789"},
        {"一\n\n二", "一\n|\n|二"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Lines(TextLayout(RichText::Plain(text), 10, 40, 0)), expected);
}

TEST_F(TextTest, ATextOfMoreLinesThanTheMostEndsTheLastShownInAnEllipsis) {
    struct Case {
        std::string text;
        float wrapWidth;
        int mostLines;
        std::string expected;
    };
    // A wrap width of 0 breaks only at newlines, and a limit of 0 lines cuts nothing. In the first
    // case the second line has room for 五六七八, and the ellipsis takes the place of 八. A space or
    // newline just before the cut goes too, and a line with room for one character keeps the
    // ellipsis alone.
    const Case cases[] = {
        {"一二三四五六七八九十", 40, 2, "一二三四|五六七…"},
        {"一二三四五六", 40, 2, "一二三四|五六"},
        {"一二三四五六", 40, 0, "一二三四|五六"},
        {"一二三 四五六七八", 40, 1, "一二三…"},
        {"一\n二\n三", 0, 2, "一\n|二…"},
        {"一\n\n二", 0, 2, "一\n|…"},
        {"一二三四五", 10, 1, "…"},
    };
    for (const auto& [text, wrapWidth, mostLines, expected] : cases) {
        const TextLayout layout(RichText::Plain(text), 10, wrapWidth, 0, mostLines);
        EXPECT_EQ(Lines(layout), expected) << text;
        if (wrapWidth > 0) {
            // The small excess allows for rounding in the summed widths.
            EXPECT_LE(layout.Size.x, wrapWidth * 1.001f) << text;
        }
    }
    const TextLayout red(RichText::Parse("<color=#FF0000>一二</color>三"), 10, 20, 0, 1);
    EXPECT_EQ(red.Characters.back().Ink, (Color{1, 0, 0, 1})) << "the ellipsis takes the style of what it follows";

    const Handle<Label> label = MakeLabel("一二三四五六七", {});
    label->Wrap = true;
    label->MostLines = 2;
    // Seven characters need three lines at width 30, but only two are counted: 2 × 13 = 26.
    EXPECT_EQ(label->PreferredSize(30), Vec2(30, 26));
}

TEST_F(TextTest, PreferredSizeFollowsTextWidthAndMarkup) {
    const Handle<Label> label = MakeLabel("<b>一二三四五</b>", {});
    // Without wrapping the given width is ignored and the tags take no room: 5 × 10 by one line.
    EXPECT_EQ(label->PreferredSize(20), Vec2(50, 13));
    label->Wrap = true;
    EXPECT_EQ(label->PreferredSize(20), Vec2(20, 39));
    // A width of 0 means unlimited even with wrapping on.
    EXPECT_EQ(label->PreferredSize(0), Vec2(50, 13));
    label->Markup = false;
    EXPECT_GT(label->PreferredSize(0).x, 50);
    label->Text = "一\n";
    // A newline at the end opens an empty line, which counts towards the height.
    EXPECT_EQ(label->PreferredSize(0), Vec2(10, 26));
}

TEST_F(TextTest, ACharacterThatTheFontLacksIsAFaultOnce) {
    const Handle<Label> label = MakeLabel("字\U000F0041字\U000F0041", {});
    EXPECT_GT(label->PreferredSize(0).x, 0);
    EXPECT_EQ(TakeFaults(), 1) << Log;
    EXPECT_THAT(Log, testing::HasSubstr("U+F0041"));
}

TEST_F(TextTest, CharacterRectsFollowAlignmentAndShrinking) {
    // The rectangle is centred on the origin with y upward, so it runs from -50 to 50. Index 2 is
    // the newline, 3 is 三, and 4, one past the last character, is still valid and yields the end
    // of the text.
    const Handle<Label> label = MakeLabel("一二\n三", {100, 100});
    label->Align = Label::Alignment::BottomRight;
    EXPECT_NEAR(glm::distance(label->CharacterRect(3).Min, Vec2(40, -50)), 0, 0.01f);
    EXPECT_NEAR(glm::distance(label->CharacterRect(4).Max, Vec2(50, -37)), 0, 0.01f);
    label->Align = Label::Alignment::TopLeft;
    EXPECT_NEAR(glm::distance(label->CharacterRect(0).Max, Vec2(-40, 50)), 0, 0.01f);

    label->Shrink = true;
    label->GetNode().SetSize({16, 100});
    // The wider line has two characters, so 16 units leave 8 for each.
    EXPECT_FLOAT_EQ(label->CharacterRect(0).Width(), 8);
    label->GetNode().SetSize({1, 100});
    // Shrinking stops at half the font size here, even though the text then overflows.
    EXPECT_FLOAT_EQ(label->CharacterRect(0).Width(), 5);
}

}  // namespace
