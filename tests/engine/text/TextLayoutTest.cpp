/*
 * Follows text from characters through shaped glyphs to lines, pen positions and rasterised
 * pictures. The fixture's helpers shape a text for a language and lay it out, and Wrap turns the
 * resulting pens back into a readable string, so that line breaks can be compared at a glance. An
 * engine lives for the length of each test, and one test rasterises from several threads at once.
 */
#include <chrono>
#include <cstdlib>
#include <future>

#include <gmock/gmock.h>

#include "engine/text/Utf8.h"
#include "engine/text/internal/TextLayout.h"
#include "tests/support/TestEngine.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TextLayoutTest : public testing::Test {
protected:
    static std::vector<ShapedGlyph> Shape(std::u32string_view a_text, std::string_view a_language) {
        std::vector<ShapedGlyph> glyphs;
        ShapeText(a_text, a_language, glyphs);
        return glyphs;
    }

    static TextLayout LayOut(std::span<const ShapedGlyph> a_glyphs, const TextStyle& a_style, const Rect& a_box) {
        TextLayout layout;
        LayOutText(a_glyphs, a_style, a_box, layout);
        return layout;
    }

    /// The lines, parted by "|", in a box that is so many ems wide, at a size of 1 or down to `a_smallest`.
    static std::string Wrap(std::u32string_view a_text, float a_width, ETextAlign a_align = ETextAlign::Left,
                            std::string_view a_language = "en", float a_smallest = 1) {
        const std::vector<ShapedGlyph> glyphs = Shape(a_text, a_language);
        const TextStyle style{.size = 1, .minSize = a_smallest, .align = a_align, .wrap = true};
        const TextLayout layout = LayOut(glyphs, style, {Vec2{0}, {a_width, 100}});
        std::u32string lines{a_text};
        // Runs backwards, so that an inserted bar does not shift the places still to come. A lower
        // pen means a new line, since y points up. The text must yield at least one glyph, or the
        // subtraction wraps round.
        for (size_t i = glyphs.size() - 1; i > 0; --i) {
            if (layout.pens[i].y < layout.pens[i - 1].y) lines.insert(glyphs[i].character, U"|");
        }
        return EncodeUtf8(lines);
    }

    static std::vector<EFace> Faces(std::u32string_view a_text, std::string_view a_language) {
        std::vector<EFace> faces;
        for (const ShapedGlyph& glyph : Shape(a_text, a_language)) faces.push_back(glyph.face);
        return faces;
    }

    Testing::TestEngine m_engine;
};

TEST_F(TextLayoutTest, HindiFormsConjunctsAndPutsTheShortIBeforeItsConsonant) {
    // Three code points, consonant, virama and consonant, become one glyph.
    EXPECT_EQ(Shape(U"क्ष", "hi").size(), 1u);

    const std::vector<ShapedGlyph> ki = Shape(U"1 कि", "hi");
    ASSERT_EQ(ki.size(), 4u);
    // The vowel sign is typed after the consonant but drawn before it, so the consonant's glyph
    // comes last.
    EXPECT_EQ(ki.back().id, Shape(U"क", "hi").front().id);
}

TEST_F(TextLayoutTest, EachScriptFindsItsFaceAndHanFollowsTheLanguage) {
    using enum EFace;
    // 直 is in both texts: Japanese takes it from Main, Chinese from its own face.
    EXPECT_THAT(Faces(U"AЖकあ直한们", "ja"), ElementsAre(Main, Cyrillic, Devanagari, Main, Main, Korean, Japanese));
    EXPECT_THAT(Faces(U"A直们。", "zh"), ElementsAre(Main, Chinese, Chinese, Chinese));
    EXPECT_THAT(Faces(U"ğĞıİşŞçßñãœ", "tr"), testing::Each(Main));
}

TEST_F(TextLayoutTest, AnOutlineSurroundsARoundLetterOfEveryFaceAndLeavesNoHole) {
    for (const ShapedGlyph& glyph : Shape(U"OФ०ㅇ口", "zh")) {
        const FontFace& face = *Fonts::Find(glyph.face);
        const GlyphPicture outline = face.Rasterise(glyph.id, 100, 0.05f);
        // An outline of 0.05 on either side makes the picture 0.1 wider.
        ASSERT_NEAR(outline.bounds.Size().x, face.Rasterise(glyph.id, 100, 0).bounds.Size().x + 0.1, 0.02);
        const IVec2 size = outline.bitmap.size;
        // The middle of these letters is open, yet the last channel must be full there.
        EXPECT_EQ(outline.bitmap.pixels[size.y / 2 * size.x + size.x / 2].back(), 255) << glyph.character;
    }
}

TEST_F(TextLayoutTest, ThreadsRasteriseAFaceAtOnceAsOneDoesAlone) {
    const std::vector<ShapedGlyph> glyphs = Shape(U"三个相同的球会消失", "zh");
    const FontFace& face = *Fonts::Find(EFace::Chinese);
    const auto rasteriseAll = [&] {
        std::vector<std::vector<Pixel>> pictures;
        for (const ShapedGlyph& glyph : glyphs) pictures.push_back(face.Rasterise(glyph.id, 64, 0.09f).bitmap.pixels);
        return pictures;
    };
    const auto alone = rasteriseAll();
    // Empty pictures would equal each other and prove nothing.
    ASSERT_FALSE(alone.front().empty());

    constexpr int kThreads = 4;
    constexpr int kRounds = 3;
    std::vector<std::future<void>> threads;
    // Sized beforehand, so that each thread writes only to slots of its own and needs no lock:
    // thread 2 in round 1 fills slot 7.
    std::vector<std::vector<std::vector<Pixel>>> together(kThreads * kRounds);
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.push_back(std::async(std::launch::async, [&, thread] {
            for (int round = 0; round < kRounds; ++round) together[thread * kRounds + round] = rasteriseAll();
        }));
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    for (const std::future<void>& thread : threads) {
        if (thread.wait_until(deadline) == std::future_status::ready) continue;
        // Threads that wait for each other for good can be neither joined nor left to the tests that follow.
        ADD_FAILURE() << "The threads still rasterise after a minute";
        // The destructor of a future from std::async waits for its thread, so a normal return
        // would hang here; _Exit runs no destructors.
        std::_Exit(EXIT_FAILURE);
    }
    for (const auto& pictures : together) EXPECT_TRUE(pictures == alone);
}

TEST_F(TextLayoutTest, LinesBreakWhereTheirScriptAllows) {
    // The space at the end of a line may hang over the edge: "one two" fits in 4.5, and the space
    // stays with it.
    EXPECT_EQ(Wrap(U"one two three", 4.5f), "one two |three");
    EXPECT_EQ(Wrap(U"one\n\ntwo", 100), "one\n|\n|two");
    EXPECT_EQ(Wrap(U"Start-Booster", 5), "Start-|Booster");
    // Nothing fits in a width of 1, which shows each break that is allowed: none before the "!",
    // despite the space, but one on either side of the icon.
    EXPECT_EQ(Wrap(U"Bravo ! \uFFFC 50", 1), "Bravo ! |\uFFFC |50");
    EXPECT_EQ(Wrap(U"三个相同的球", 4), "三个相同|的球");
    // Four characters would fit, but the full stop may not begin a line, so it takes す down with
    // it.
    EXPECT_EQ(Wrap(U"消えます。次", 4), "消えま|す。次");
    // An opening bracket may not end a line, nor a closing one begin it.
    EXPECT_EQ(Wrap(U"次は「ボール」", 3), "次は|「ボー|ル」");
    EXPECT_EQ(Wrap(U"같은 공을 모으세요", 6), "같은 공을 |모으세요");
    EXPECT_EQ(Wrap(U"स्तर पूरा", 1), "स्तर |पूरा");
}

TEST_F(TextLayoutTest, JapaneseShrinksRatherThanSplitAWordAndSplitsOneOnlyWhereNoSizeKeepsItWhole) {
    const auto wrap = [](std::u32string_view a_text, float a_width, std::string_view a_language = "ja") {
        return Wrap(a_text, a_width, ETextAlign::Left, a_language, 0.5f);
    };
    // Five characters in a width of 4 fit at a size of 0.8, which is above the smallest of 0.5.
    EXPECT_EQ(wrap(U"シャッフル", 4), "シャッフル");
    EXPECT_EQ(wrap(U"次の宝箱まで", 4), "次の|宝箱まで");
    EXPECT_EQ(wrap(U"ハンマーかシャッフルで切り抜けよう！", 6), "ハンマーか|シャッフルで|切り|抜けよう！");
    EXPECT_EQ(wrap(U"ジェム・パック", 4), "ジェム・|パック");
    // Even at 0.5 the word needs 2.5, so it has to be split.
    EXPECT_EQ(wrap(U"シャッフル", 2), "シャッ|フル");
    // Chinese shows no sign of where its words end.
    EXPECT_EQ(wrap(U"三个相同的球", 4, "zh"), "三个相同|的球");
}

TEST_F(TextLayoutTest, CentredLinesAreEvenedOut) {
    // Filling each line in turn would give five characters and one; centred text gets three and
    // three.
    EXPECT_EQ(Wrap(U"三个相同的球", 5, ETextAlign::Center), "三个相|同的球");
}

TEST_F(TextLayoutTest, AlignmentPutsTheTextAgainstItsSides) {
    const std::vector<ShapedGlyph> glyphs = Shape(U"球", "ja");
    const auto pen = [&](ETextAlign a_align, EVerticalAlign a_vertical) {
        const TextStyle style{.size = 100, .align = a_align, .verticalAlign = a_vertical};
        return glm::round(LayOut(glyphs, style, {{-200, 0}, {200, 300}}).pens.front());
    };
    // The glyph is 100 wide, so its pen runs from -200 to 100 in a box that ends at 200. The pen
    // sits on the baseline, 86 below the top of the line and 14 above its bottom.
    EXPECT_EQ(pen(ETextAlign::Left, EVerticalAlign::Top), Vec2(-200, 214));
    EXPECT_EQ(pen(ETextAlign::Center, EVerticalAlign::Middle), Vec2(-50, 114));
    EXPECT_EQ(pen(ETextAlign::Right, EVerticalAlign::Bottom), Vec2(100, 14));
}

}  // namespace
}  // namespace Engine
