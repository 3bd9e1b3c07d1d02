/*
 * Checks the conversion between UTF-8 and code points, and the parser that swaps sprite tags for a
 * placeholder character and lists their names. Fixed cases show what counts as a tag; random input
 * then holds the parser to one name for each placeholder.
 */
#include <algorithm>
#include <random>

#include <gmock/gmock.h>

#include "engine/text/Markup.h"
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

TEST(Utf8, RoundTripsEveryLengthAndReplacesWhatIsInvalid) {
    EXPECT_EQ(DecodeUtf8("aÿह😀"), U"aÿह😀");
    EXPECT_EQ(EncodeUtf8(U"aÿह😀"), "aÿह😀");
    // Stray trail, cut short, overlong, surrogate, beyond the last plane, no lead at all.
    for (const std::string bad : {"\x80", "\xE0\xA4", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // A whole bad sequence gives one U+FFFD and leaves the "y" after it alone; the second copy
        // checks the same at the very end of the text.
        EXPECT_EQ(DecodeUtf8("x" + bad + "y" + bad), U"x\uFFFDy\uFFFD");
    }
}

TEST(Markup, TurnsSpriteTagsIntoIconsAndLeavesTheRestAsItStands) {
    struct Case {
        std::string text;
        std::u32string characters;
        std::vector<std::string> icons;
    };
    const Case cases[] = {
        {"<sprite name=Coin>5 <sprite name=\"Gem\">", U"\uFFFC5 \uFFFC", {"Coin", "Gem"}},
        {"1 < 2 <b>", U"1 < 2 <b>", {}},
        {"<sprite name=><sprite name=Coin", U"<sprite name=><sprite name=Coin", {}},
        {"<sprite name=<sprite name=Gem>>", U"<sprite name=\uFFFC>", {"Gem"}},
        {"\uFFFC", U"\uFFFD", {}},
    };
    // Used for all the cases, so each parse must also clear what the last one left.
    ParsedText parsed;
    for (const Case& expected : cases) {
        ParseMarkup(expected.text, parsed);
        EXPECT_EQ(parsed.characters, expected.characters) << expected.text;
        EXPECT_EQ(parsed.icons, expected.icons) << expected.text;
    }
}

TEST(Markup, NamesExactlyOneIconForEachPlaceWhateverTheInput) {
    // The pieces "\xEF\xBF" and "\xBC" form U+FFFC when they meet. The braces make a string of one
    // zero byte, where the literal "\0" would be empty.
    const std::string pieces[] = {"<sprite name=", "<", ">", "\"", "a", "\n", "\uFFFC", "\xEF\xBF", "\xBC", {'\0'}};
    std::mt19937 random{1};
    ParsedText parsed;
    for (int round = 0; round < 5000; ++round) {
        std::string text;
        for (auto count = random() % 12; count > 0; --count) text += pieces[random() % std::size(pieces)];
        ParseMarkup(text, parsed);
        ASSERT_EQ(std::ranges::count(parsed.characters, kIconCharacter), std::ssize(parsed.icons)) << text;
    }
}

}  // namespace
}  // namespace Engine
