#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/TextLayout.h"

using Engine::TextAnchor;
using Engine::TextLayout;

namespace {

// Joins the runs of a line, so the comparison sees the text alone and not where a size change
// splits it.
std::vector<std::string> LineTexts(const TextLayout& layout) {
    std::vector<std::string> out;
    for (const auto& line : layout.Lines()) {
        std::string s;
        for (const auto& run : line.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}

TextLayout Build(std::string_view text, float width, bool wrap = true, bool rich = true) {
    TextLayout::Settings s;
    s.fontSize = 20;  // 10 units a character
    s.width = width;
    s.wrap = wrap;
    s.richText = rich;
    return TextLayout::Build(text, s, FixedMetrics());
}

}  // namespace

TEST(TextLayoutTest, WrapsBetweenWordsAndBreaksWordsLongerThanALine) {
    struct Case {
        const char* text;
        float width;
        std::vector<std::string> lines;
    };
    // In the first case the third word would bring the line to 130, past 80. In the last one "x "
    // leaves room for three more characters, but the long word starts on a line of its own and is
    // cut there, giving "abcde" and "fgh".
    const Case cases[] = {
        {"one two three", 80, {"one two", "three"}},         // "one two" is 70 wide
        {"one two three", 1000, {"one two three"}},
        {"abcdefghijkl", 50, {"abcde", "fghij", "kl"}},      // no space to break at
        {"ab  cd", 30, {"ab", "cd"}},                        // the break eats the spaces
        {"top\n\nbottom", 1000, {"top", "", "bottom"}},      // an empty line keeps its place
        {"x abcdefgh", 50, {"x", "abcde", "fgh"}},
    };
    for (const auto& c : cases) EXPECT_EQ(LineTexts(Build(c.text, c.width)), c.lines) << c.text;
}

TEST(TextLayoutTest, NoWrappingKeepsOneLinePerBreak) {
    // The width of 30 is far below the 130 of the first line and has no effect with wrapping off.
    EXPECT_EQ(LineTexts(Build("one two three\nfour", 30, false)), (std::vector<std::string>{"one two three", "four"}));
}

TEST(TextLayoutTest, SizeMarkupMakesRunsAndMalformedTagsShowAsText) {
    const TextLayout layout = Build("Score\n<size=54>120</size>", 0, false);
    // Fatal checks, because the lines below index into these lists.
    ASSERT_EQ(layout.Lines().size(), 2u);
    ASSERT_EQ(layout.Lines()[1].runs.size(), 1u);
    EXPECT_EQ(layout.Lines()[1].runs[0].text, "120");
    EXPECT_FLOAT_EQ(layout.Lines()[1].runs[0].size, 54);
    // A character at size 54 is 27 wide, so three take 81. Each line is as high as its own size,
    // which makes the total 20 + 54 = 74.
    EXPECT_FLOAT_EQ(layout.Lines()[1].width, 3 * 27);
    EXPECT_FLOAT_EQ(layout.Lines()[1].height, 54);
    EXPECT_FLOAT_EQ(layout.Height(), 20 + 54);

    // When the opening tag is malformed, its closing tag is shown as text too. With rich text off,
    // even a well-formed pair stays in the output.
    EXPECT_EQ(LineTexts(Build("a<size=x>b</size>c", 0, false)), (std::vector<std::string>{"a<size=x>b</size>c"}));
    EXPECT_EQ(LineTexts(Build("<size=30>a</size>", 0, false, false)), (std::vector<std::string>{"<size=30>a</size>"}));
    // Nested sizes return to the outer one.
    const TextLayout nested = Build("<size=30>a<size=40>b</size>c</size>d", 0, false);
    std::vector<float> sizes;
    for (const auto& r : nested.Lines()[0].runs) sizes.push_back(r.size);
    // After the last closing tag, "d" falls back to the font size of the settings, 20.
    EXPECT_EQ(sizes, (std::vector<float>{30, 40, 30, 20}));
}

TEST(TextLayoutTest, AlignmentPlacesLinesInTheRectangle) {
    TextLayout::Settings s;
    s.fontSize = 20;
    s.wrap = false;
    const Engine::Vec2 min{100, 200}, size{400, 100};
    struct Case {
        TextAnchor anchor;
        float x, baseline;
    };
    // One line of 3 characters: 30 wide, line box 20, ascent 16, descent 4.
    const Case cases[] = {
        {TextAnchor::UpperLeft, 100, 300 - 16},   {TextAnchor::UpperRight, 470, 300 - 16},
        {TextAnchor::MiddleCenter, 285, 260 - 16}, {TextAnchor::LowerLeft, 100, 220 - 16},
        {TextAnchor::LowerRight, 470, 220 - 16},
    };
    for (const auto& c : cases) {
        // Alignment is part of the settings, so the layout is built again for each anchor.
        s.alignment = c.anchor;
        const TextLayout layout = TextLayout::Build("abc", s, FixedMetrics());
        const Engine::Vec2 o = layout.RunOrigin(0, 0, min, size);
        EXPECT_FLOAT_EQ(o.x, c.x) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(o.y, c.baseline) << static_cast<int>(c.anchor);
    }
}
