/*
 * Checks how a label fits its text, by shrinking, wrapping, placing the caret and finding glyphs,
 * and then what reaches the picture. The first fixture asks the label for its measures without
 * stepping the engine. The second builds a camera and a canvas, steps, and counts pixels in a
 * saved PNG. Both splice extra fields into JSON and hand back the Label. The expected sizes rest
 * on Chinese and Japanese characters being as wide as the label's size, so five of them at 100 are
 * 500 wide.
 */
#include <cstdint>
#include <set>

#include <gmock/gmock.h>

#include "engine/platform/Display.h"
#include "engine/text/internal/GlyphCache.h"
#include "engine/ui/Label.h"
#include "tests/allocations/Allocations.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

class LabelTest : public testing::Test {
protected:
    /// A label of size 100 in a rectangle of 400 by 300.
    Label& Build(const std::string& a_fields) {
        // The fields land inside the Label object after a comma, so they must be at least one JSON
        // member, without a trailing comma.
        return *m_engine.Build(R"({"rect": {"size": [400, 300]}, "Label": {"size": 100, )" + a_fields + "}}")
                    .Get<Label>();
    }

    Testing::TestEngine m_engine;
};

TEST_F(LabelTest, ShrinksAsFarAsItMustAndFollowsItsTextAndRectangle) {
    Label& label = Build(R"("text": "三个相同的", "minSize": 50)");
    // Five characters need 500 at full size and have 400, so 400 / 500 * 100 = 80.
    EXPECT_NEAR(label.ShownSize(), 80, 0.2);
    EXPECT_TRUE(label.Fits());

    // Ten characters would need size 40, so the minimum of 50 holds and the text overflows.
    label.SetText("三个相同的球三个相同");
    EXPECT_EQ(label.ShownSize(), 50);
    EXPECT_FALSE(label.Fits());

    label.Object().SetSize(label.PreferredSize());
    EXPECT_EQ(label.ShownSize(), 100);

    // The width is ample now and the height decides: a line is as high as its size, so 60 gives
    // 60.
    label.Object().SetSize({2000, 60});
    EXPECT_NEAR(label.ShownSize(), 60, 0.2);
}

TEST_F(LabelTest, WrapsBeforeItShrinksAndShrinksRatherThanSplitAWord) {
    Label& label = Build(R"("text": "三个相同的", "wrap": true)");
    EXPECT_EQ(label.ShownSize(), 100);
    // The preferred width is the rectangle's 400, while the bounds below hug the wider line, three
    // characters or 300. The height of 225 lies half above and half below the middle.
    EXPECT_EQ(label.PreferredSize(), Vec2(400, 225));
    EXPECT_THAT(label.Lines(), testing::ElementsAre("三个相", "同的"));
    EXPECT_EQ(label.TextBounds(), (Rect{{-150, -112.5f}, {150, 112.5f}}));

    // One word offers no place to break, so it has to shrink although wrapping is on.
    label.SetText("Einstellungen");
    EXPECT_TRUE(label.Fits());
    EXPECT_LT(label.ShownSize(), 70);
}

TEST_F(LabelTest, WithoutRichTextATagIsJustLetters) {
    Label& label = Build(R"("text": "<sprite name=Nothing>")");
    EXPECT_LT(label.PreferredSize().x, 150);
    EXPECT_FALSE(label.HasEveryGlyph());

    // As plain text the tag is 21 letters, which explains the jump in width from one missing icon.
    label.SetRichText(false);
    EXPECT_GT(label.PreferredSize().x, 1000);
    EXPECT_TRUE(label.HasEveryGlyph());
}

TEST_F(LabelTest, TheCaretStandsBetweenCharacters) {
    Label& label = Build(R"("text": "球あ", "align": "Left")");
    // Offsets count bytes from the text's start: each character takes three, so 3 is the gap
    // between them and 99 falls back to the end. Places count from the middle of the 400 wide
    // rectangle.
    EXPECT_NEAR(label.CaretOffset(0), -200, 0.1);
    EXPECT_NEAR(label.CaretOffset(3), -100, 0.1);
    EXPECT_NEAR(label.CaretOffset(99), 0, 0.1);

    label.SetText("");
    EXPECT_NEAR(label.CaretOffset(0), -200, 0.1);
}

TEST_F(LabelTest, ADamagedFontIsOneErrorAndOnlyWhenItIsNeeded) {
    // The damaged file must be in place before any text needs it. The first text mixes three
    // scripts and still must not report it.
    m_engine.WriteAsset("Fonts/NotoSansDevanagari-Bold.ttf", "no font");
    Label& label = Build(R"("text": "Play Играть 시작")");
    EXPECT_TRUE(label.HasEveryGlyph());
    EXPECT_THAT(m_engine.Errors(), testing::IsEmpty());

    label.SetText("खेलें");
    EXPECT_FALSE(label.HasEveryGlyph());
    EXPECT_THAT(m_engine.Errors(), testing::ElementsAre(testing::HasSubstr("NotoSansDevanagari-Bold.ttf")));
}

TEST(GlyphCache, AScaleTweenAsksForFewSizesAndNeverForABlurredOne) {
    std::set<int> sizes;
    for (int tenths = 0; tenths <= 2000; ++tenths) {
        const int size = GlyphCache::RasterSizeFor(static_cast<float>(tenths) / 10);
        // Compared in tenths to stay in whole numbers: 100.5 needs at least 101. A smaller raster
        // would have to be enlarged, which blurs it.
        ASSERT_GE(size * 10, tenths);
        sizes.insert(size);
    }
    EXPECT_LT(sizes.size(), 10u);
}

class DrawnLabelTest : public testing::Test {
protected:
    /// White text with a red outline on black.
    Label& Build(const std::string& a_fields) {
        m_engine.Build(R"({"Camera": {"background": "#000000"}})");
        SceneObject& canvas = m_engine.Build(R"({"Canvas": {"screen": true}})");
        const std::string json = R"({"rect": {"size": [1000, 600]}, "Label": {"size": 200, "outline": "#ff0000", )";
        return *m_engine.Build(json + a_fields + "}}", &canvas).Get<Label>();
    }

    std::ptrdiff_t Count(Pixel a_color) {
        // The step lets changes made since the last picture take effect. Only exact matches count,
        // so blended edge pixels are left out.
        m_engine.Step();
        const auto file = m_folder.Path() / "label.png";
        EXPECT_TRUE(m_engine.SavePicture(file));
        return std::ranges::count(m_engine.Platform().GetDisplay()->LoadPng(file).value().pixels, a_color);
    }

    static constexpr Pixel kWhite{255, 255, 255, 255};
    static constexpr Pixel kRed{255, 0, 0, 255};

    // Declared before the engine, so the folder is destroyed after it.
    Testing::TemporaryFolder m_folder;
    Testing::TestEngine m_engine{{.draw = true}};
};

TEST_F(DrawnLabelTest, NoOutlineCoversANeighbouringLetter) {
    Label& label = Build(R"("text": "HHH", "outlineWidth": 0)");
    const auto bare = Count(kWhite);
    ASSERT_GT(bare, 5000);

    // The first label must vanish, or its white would be counted along with the second one's.
    label.SetEnabled(false);
    Build(R"("text": "HHH", "outlineWidth": 0.3)");
    // An outline drawn over the next letter would eat into its white, so the white area may differ
    // by 2% at most.
    EXPECT_NEAR(Count(kWhite), bare, 0.02 * static_cast<double>(bare));
    EXPECT_GT(Count(kRed), bare);
}

TEST_F(DrawnLabelTest, AClockShowsItsSecondsWithoutNewRoom) {
#ifdef QUELBOR_SANITIZE
    GTEST_SKIP() << "the sanitizers count allocations their own way";
#endif
    Label& label = Build(R"("text": "12:34", "wrap": true)");
    const auto allocationsToShow = [&](std::string_view a_text) {
        const std::int64_t before = Testing::Allocations::Count();
        label.SetText(a_text);
        m_engine.Step();
        m_engine.App().Draw();
        return Testing::Allocations::Count() - before;
    };
    EXPECT_GT(allocationsToShow("12:34"), 0) << "the first showing makes its room, and is counted";
    // A warm-up whose count is ignored: both texts have now been shown once, and from here on
    // neither may allocate.
    allocationsToShow("43:21");
    EXPECT_EQ(allocationsToShow("12:34"), 0);
    EXPECT_EQ(allocationsToShow("43:21"), 0);
    EXPECT_GT(Count(kWhite), 0);
}

TEST_F(DrawnLabelTest, AbsurdTextsAndRectanglesAreHarmless) {
    Label& label = Build(R"("wrap": true)");
    // The second text needs its length spelled out, because it begins with a zero byte that would
    // otherwise end it.
    const std::string texts[] = {"\xFF\xC0\xE0\xA4",    {"\0\t\r\n\n", 5}, "ि्\u200D\u0301",
                                 "<sprite name=]../[>", "שלום 😀",         "   ",
                                 std::string(5000, 'W')};
    for (const Vec2 size : {Vec2{500}, Vec2{0}, Vec2{-10}}) {
        label.Object().SetSize(size);
        for (const std::string& text : texts) {
            label.SetText(text);
            EXPECT_TRUE(m_engine.SavePicture(m_folder.Path() / "absurd.png"));
            // One sum covers three values, since a NaN or an infinity in any of them spreads to
            // it. Byte 2 falls inside a character in some of these texts.
            EXPECT_TRUE(std::isfinite(label.CaretOffset(2) + label.PreferredSize().x + label.ShownSize()));
        }
    }
    EXPECT_THAT(m_engine.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
