/*
 * Lays marked-up text out in rooms of given sizes and checks where lines break, how far the text
 * shrinks, when it overflows and which link lies under a point. The fixture holds one layout that
 * each Set fills anew, so results must be read or copied before the next Set. Expected numbers
 * follow from characters as wide as the text size: at size 20, a room 100 wide takes five.
 */
#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/core/log.h"
#include "engine/text/font.h"
#include "platform/video/system_font.h"

namespace myriad {
namespace {

using testing::ElementsAre;

/// Every Chinese character of the font is as wide as the text's size.
class TextLayoutTest : public testing::Test {
protected:
    // Cuts the laid-out characters at each line's half-open range from begin to end and turns each
    // piece back into plain text, so sprites do not show up in the result.
    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            const auto characters = layout.Characters().subspan(line.begin, line.end - line.begin);
            lines.push_back(RichText{{characters.begin(), characters.end()}}.Plain());
        }
        return lines;
    }

    // Members are built in this order, so glyphs must stand before the font that takes it.
    SystemFont glyphs;
    Font font{glyphs};
    TextLayout layout;
};

// A full stop may not start a line, so 五 moves down with it; an opening bracket may not end one,
// and a number keeps its unit. Blanks at a break vanish, and a run without any break is cut where
// the room ends. A final newline adds no line, yet empty text still has one.
TEST_F(TextLayoutTest, BreaksLinesWhereChineseAllows) {
    const std::pair<std::string_view, std::vector<std::string>> cases[] = {
        {"一二三四五六七", {"一二三四五", "六七"}},
        {"一二三四五。六", {"一二三四", "五。六"}},
        {"一二三四（五）", {"一二三四", "（五）"}},
        {"一二三128万", {"一二三", "128万"}},
        {"alpha beta   gamma", {"alpha beta", "gamma"}},
        {"000000000000", {"000000000", "000"}},
        {"一<br><br>二\n", {"一", "", "二"}},
        {"", {""}},
    };
    for (const auto& [markup, lines] : cases) {
        layout.Set(markup, {.size = 20, .wrap = true, .lineHeight = 1.5f}, {100, kUnbounded});
        EXPECT_EQ(Lines(), lines);
        EXPECT_FLOAT_EQ(layout.Size().y, 30.f * lines.size()) << markup;
        EXPECT_FALSE(layout.Overflows()) << markup;
    }

    layout.Set("一二三<sprite=0>500", {.size = 20, .wrap = true}, {100, kUnbounded});
    EXPECT_TRUE(layout.Characters()[layout.Lines()[1].begin].IsSprite()) << "a coin stays with its amount";
}

TEST_F(TextLayoutTest, ShrinksThenWrapsThenReportsOverflow) {
    const std::string text = "一二三四五六七八九十";
    const TextStyle style{.size = 30, .lineHeight = 1, .leastSize = 18};

    layout.Set(text, style, {205, 40});
    EXPECT_EQ(layout.Size(), Vec2(200, 20));

    layout.Set(text, style, {100, 40});
    EXPECT_EQ(layout.Size(), Vec2(90, 36));
    EXPECT_FALSE(layout.Overflows());

    for (const Vec2 room : {Vec2(100, 30), Vec2(0, 0), Vec2(-5, 400)}) {
        layout.Set(text, style, room);
        EXPECT_EQ(layout.Style().size, 18);
        EXPECT_TRUE(layout.Overflows());
    }
}

// A box may be given exactly the size that its text reported, so laying out again in that size
// must not move a break through rounding.
TEST_F(TextLayoutTest, KeepsItsLinesInARoomOfItsOwnSize) {
    const std::string text = "攻击 +12.5%，持续 30 秒。<sprite=1>1.20万 per wave<br>第二段";
    for (const bool wrap : {false, true}) {
        for (float width = 40; width < 700; width += 7.3f) {
            const TextStyle style{.size = 27, .wrap = wrap};
            layout.Set(text, style, {width, 150});
            const auto lines = Lines();
            const Vec2 size = layout.Size();
            layout.Set(text, style, size);
            ASSERT_EQ(Lines(), lines) << width;
            ASSERT_EQ(layout.Size(), size) << width;
        }
    }
}

TEST_F(TextLayoutTest, LosesNothingButBlanksOfAnyJumbleOfMarkup) {
    const std::string_view pieces[] = {"<",        ">",  "<br>",   "<color=", "red", "</color>",
                                       "<sprite=", "3",  "<link=", "\"",      " ",   "\n",
                                       "远",       "。", "\xe4",   "\x80"};
    const auto withoutBlanks = [](std::string text) {
        std::erase_if(text, [](char byte) { return byte == ' ' || byte == '\n'; });
        return text;
    };
    const LogRedirect quiet([](LogLevel, std::string_view) {});
    // The fixed seed gives the same 2000 jumbles in every run, so a failure can be repeated.
    std::minstd_rand random(7);
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        for (auto left = random() % 30; left > 0; --left) markup += pieces[random() % std::size(pieces)];
        layout.Set(markup, {.wrap = round % 2 == 0}, Vec2(round % 150, 100));

        std::string shown;
        for (const std::string& line : Lines()) shown += line;
        ASSERT_EQ(withoutBlanks(shown), withoutBlanks(PlainText(markup))) << markup;
    }
}

TEST_F(TextLayoutTest, FindsTheLinkUnderAPointOfAlignedWrappedText) {
    // The eight characters wrap as 同意用户条 and 款隐私. The second line is 60 wide and right-aligned, so
    // it spans x 50 to 110. The 40 of text sit in the middle of the 80 of height: the lines cover
    // y 120 to 140 and 140 to 160, and y 110 is above both.
    layout.Set("同意<link=terms>用户条款</link><link=\"privacy\">隐私",
               {.size = 20, .align = TextAlign::kRight, .wrap = true, .lineHeight = 1}, {100, kUnbounded});
    const Rect area{10, 100, 100, 80};

    EXPECT_EQ(layout.LinkAt({49, 130}, area), std::nullopt);
    EXPECT_EQ(layout.LinkAt({51, 130}, area), "terms");
    EXPECT_EQ(layout.LinkAt({51, 110}, area), std::nullopt);
    EXPECT_EQ(layout.LinkAt({45, 150}, area), std::nullopt);
    EXPECT_EQ(layout.LinkAt({60, 150}, area), "terms");
    EXPECT_EQ(layout.LinkAt({100, 150}, area), "privacy");
}

TEST_F(TextLayoutTest, LogsAMissingGlyphOnce) {
    std::vector<std::string> log;
    const LogRedirect redirect([&](LogLevel, std::string_view line) { log.emplace_back(line); });
    layout.Set("\U0001F680好\U0001F680<br><sprite=2>", {}, {kUnbounded, kUnbounded});
    EXPECT_THAT(log, ElementsAre("missing glyph U+1F680"));
}

}  // namespace
}  // namespace myriad
