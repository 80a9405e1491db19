/*
 * Feeds small pieces of markup to RichText and checks the plain text and the colour that each
 * character ends up with.
 */
#include "engine/text/rich_text.h"

#include <gtest/gtest.h>

namespace myriad {
namespace {

TEST(RichText, KnownTagsVanishAndEverythingElseIsText) {
    // The second literal is split after \xff because a hex escape would swallow the b that
    // follows. Each stray byte becomes one U+FFFD, so the two bytes of a cut character give two.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"甲<br>乙\r\n丙\t丁", "甲\n乙\n丙 丁"},
        {"<color=red>红</color></color><sprite=7>5", "红5"},
        {"<link=\"https://a.example/?b=c\">条款</link>", "条款"},
        {"1<2<br>3>2", "1<2\n3>2"},
        {"a\xff"
         "b<br>\xe4\xb8",
         "a\uFFFDb\n\uFFFD\uFFFD"},
    };
    for (const auto& [markup, plain] : cases) EXPECT_EQ(RichText::Parse(markup).Plain(), plain);

    // A tag that cannot be read stays in the text as typed. 4294967296 is 2^32, which would wrap
    // to sprite 0 in 32 bits.
    for (const std::string_view broken :
         {"<", "<>", "<b>", "<br", "<color>", "<color=>", "<color=#>", "<color=#12345>", "<color=#-12345>",
          "<color=#gg0000>", "<color=mauve>", "<sprite=>", "<sprite=8>", "<sprite=-1>", "<sprite=1x>",
          "<sprite=4294967296>"}) {
        EXPECT_EQ(RichText::Parse(broken).Plain(), broken);
    }
    EXPECT_EQ(RichText::Literal("<color=red>a<br>").Plain(), "<color=red>a<br>");
}

TEST(RichText, ColoursNestAndMayBeLeftOpen) {
    // Closing a colour returns to the one around it, so e is green again. In #f08 each digit
    // counts twice: ff, 00, 88.
    const RichText text = RichText::Parse("a<color=#57F354>b<color=#10203040>d</color>e<color=#f08>f");
    std::vector<std::optional<Pixel>> colors;
    for (const auto& character : text.characters) colors.push_back(character.color);
    const Pixel green{0x57, 0xf3, 0x54, 255};
    EXPECT_EQ(colors, (std::vector<std::optional<Pixel>>{
                          {}, green, Pixel{0x10, 0x20, 0x30, 0x40}, green, Pixel{255, 0, 0x88, 255}}));
}

}  // namespace
}  // namespace myriad
