/*
 * Draws painted pictures with the real renderer and checks single pixels and the counters of the
 * last frame. A test paints a sprite, which the fixture saves as a file, shows it on objects built
 * from JSON, calls Draw and then reads pixels with At, where offsets count from the middle of the
 * picture. The first tests cover placement, tint, edges, slicing and clips. The later ones size
 * their pictures by the side of an atlas page, so that it is known how many fit, and follow over
 * several frames what the atlas keeps, drops or reads again.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Sprites.h"
#include "engine/render/detail/Atlas.h"
#include "engine/ui/Image.h"
#include "tests/engine/render/DrawingFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using Drawing = DrawingFixture;

/// 40 pixels square: red at the top left, green at the top right, blue below.
Pixel Quarters(IVec2 a_at) {
    // y counts upwards, as the fixture hands it to painters, so rows 0 to 19 are the lower half.
    if (a_at.y < 20) return kBlue;
    return a_at.x < 20 ? kRed : kGreen;
}

TEST_F(Drawing, ASpriteStandsUprightOnItsPivotAndFollowsItsObject) {
    Sprite& sprite = PaintSprite({40, 40}, Quarters);
    // The pivot is the middle of the bottom edge, so the first sprite covers x from -20 to 19 and
    // y from 0 to 39.
    sprite.pivot = {0.5f, 0};
    Show(sprite, R"({"children": [{"SpriteRenderer": {}},
                                  {"position": [100, 0], "SpriteRenderer": {"flipX": true}},
                                  {"position": [-100, 0], "rotation": 90, "scale": 2, "SpriteRenderer": {}}]})");
    Draw();

    EXPECT_EQ(At(-20, 39), kRed);
    EXPECT_EQ(At(19, 39), kGreen);
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(At(0, -1), kBlack);
    EXPECT_EQ(At(90, 30), kGreen);
    // A quarter turn at scale 2 takes a point x, y of the picture to -100 - 2y, 2x. This pixel is
    // therefore about 35 up and 15 right of the pivot, in the green.
    EXPECT_EQ(At(-170, 30), kGreen);
}

TEST_F(Drawing, ATintDimsAndStaysOpaqueWhileAGroupFades) {
    Show(PaintSprite({40, 40}, Plain(kWhite)), R"({"children": [
        {"SpriteRenderer": {"color": "#ff0000", "size": [400, 40]}},
        {"SpriteRenderer": {"material": {"tint": "#404080"}}},
        {"position": [100, 0], "CanvasGroup": {"alpha": 0.5}, "children": [{"SpriteRenderer": {}}]}]})");
    Draw();

    // White times the tint is 64, 64, 128. None of the red strip behind shows through, whereas the
    // group at half alpha mixes white and red to 255, 128, 128.
    EXPECT_THAT(At(0, 0), LooksLike(Pixel{64, 64, 128, 255}));
    EXPECT_THAT(At(100, 0), LooksLike(Pixel{255, 128, 128, 255}));
}

TEST_F(Drawing, AMagnifiedEdgeTakesNoColourFromTransparencyOrFromANeighbourInTheAtlas) {
    Show(PaintSprite({8, 8}, Plain(kRed)), R"({"position": [0, 300], "SpriteRenderer": {}})");
    // An image without a sprite is plain white. On this ground, anything in the scan that is not
    // white has bled in from the clear half of the sprite or from the red picture.
    m_engine.Build(R"({"rect": {"size": [200, 200]}, "Image": {}})");
    Show(PaintSprite({8, 8}, [](IVec2 a_at) { return a_at.x < 4 ? kWhite : Pixel{}; }),
         R"({"scale": 20, "SpriteRenderer": {}})");
    Draw();

    // The magnified sprite spans -80 to 80, so both scans cross its outer edges, and the first
    // also crosses the line between white and clear at 0.
    for (int i = -90; i < 90; ++i) {
        ASSERT_THAT(At(i, 0), LooksLike(kWhite)) << i;
        ASSERT_THAT(At(-40, i), LooksLike(kWhite)) << i;
    }
}

TEST_F(Drawing, AShapeThatTouchesItsFrameHasASmoothEdgeThereToo) {
    const Sprite& cross =
        PaintSprite({12, 12}, [](IVec2 a_at) { return a_at.x / 4 == 1 || a_at.y / 4 == 1 ? kWhite : Pixel{}; });
    Show(cross, R"({"position": [0.25, 0], "SpriteRenderer": {}})");
    Draw();

    // The shift of 0.25 lets the arm cover a quarter of this pixel, 255 * 0.25 = 64, and leaves
    // three quarters of the pixel at the other end covered, 191.
    EXPECT_THAT(At(6, 0), LooksLike(Pixel{64, 64, 64, 255}));
    EXPECT_THAT(At(-6, 0), LooksLike(Pixel{191, 191, 191, 255}));
}

TEST_F(Drawing, TheMipFollowsTheSizeOnScreen) {
    Sprite& sprite = PaintSprite({128, 128}, Plain(kRed));
    sprite.mips.push_back(PaintMip({64, 64}, Plain(kGreen)));
    sprite.mips.push_back(PaintMip({32, 32}, Plain(kBlue)));
    SceneObject& object = Show(sprite, R"({"SpriteRenderer": {}})");

    // At 0.7 the sprite is 89.6 pixels wide, more than the green mip's 64, so the red one serves.
    // At 0.5 the green fits exactly, and at 0.1 the smallest mip there is has to do.
    for (const auto& [scale, mip] : {std::pair{3.0f, kRed}, {0.7f, kRed}, {0.5f, kGreen}, {0.1f, kBlue}}) {
        object.SetLocalScale(Vec3{scale});
        Draw();
        EXPECT_EQ(At(0, 0), mip) << scale;
    }
}

TEST_F(Drawing, SlicingKeepsEachBorderAndSqueezesThemWhenThereIsNoRoom) {
    Sprite& frame = PaintSprite(
        {40, 40}, [](IVec2 a_at) { return a_at.x >= 4 && a_at.y >= 8 && a_at.x < 28 && a_at.y < 24 ? kGreen : kRed; });
    // Left, bottom, right, top. Each edge of the green lies within a border, so a border that was
    // stretched would move it: the right border starts at 200 - 14 = 186 and its green ends 2
    // pixels later, at 188.
    frame.border = {6, 10, 14, 18};
    SceneObject& image = Show(frame, R"({"rect": {"pivot": [0, 0], "size": [200, 100]}, "Image": {}})");
    Draw();
    for (const IVec2 at : {IVec2{3, 50}, {100, 7}, {188, 50}, {100, 84}}) EXPECT_EQ(At(at.x, at.y), kRed);
    for (const IVec2 at : {IVec2{4, 8}, {187, 83}}) EXPECT_EQ(At(at.x, at.y), kGreen);

    // The left and right borders need 6 + 14 = 20 units and get 10, so they have to shrink to stay
    // within the image.
    image.SetSize({10, 100});
    Draw();
    EXPECT_EQ(At(-1, 50), kBlack);
    EXPECT_EQ(At(9, 50), kRed);
    EXPECT_EQ(At(10, 50), kBlack);
}

TEST_F(Drawing, AFilledImageIsCutAndNotSqueezed) {
    SceneObject& image = Show(PaintSprite({40, 40}, Quarters), R"({"rect": {"size": [40, 40]}, "Image": {}})");
    image.Get<Image>()->SetFillAmount(0.25f);
    Draw();
    // A quarter of 40 leaves x from -20 to -11, still the red part. Had the whole picture been
    // squeezed into that width, its green right side would show here.
    EXPECT_EQ(At(-11, 10), kRed);
    EXPECT_EQ(At(-10, 10), kBlack);
}

TEST_F(Drawing, ImagesTileKeepTheirAspectOrWaitForTheirSprite) {
    Show(PaintSprite({40, 40}, Quarters), R"({"children": [
        {"rect": {"pivot": [0, 0], "size": [90, 40]}, "Image": {"tiled": true}},
        {"rect": {"position": [0, -100], "size": [200, 80]}, "Image": {"keepAspect": true}}]})");
    // Covers the whole screen and is built last, so it would paint everything white if it did not
    // wait for a sprite.
    m_engine.Build(R"({"rect": {"size": [540, 960]}, "Image": {"hideWithoutSprite": true}})");
    Draw();

    // Tiles start at 0, 40 and 80. 70 is 30 into the second, in the green, and 89 is 9 into the
    // cut third, in the red.
    EXPECT_EQ(At(70, 30), kGreen);
    EXPECT_EQ(At(89, 30), kRed);
    EXPECT_EQ(At(90, 30), kBlack);
    // The height of 80 limits the square picture, which covers x from -40 to 39 of the 200 units.
    EXPECT_EQ(At(39, -130), kBlue);
    EXPECT_EQ(At(40, -130), kBlack);
}

TEST_F(Drawing, AClipCutsATurnedPictureWithoutMovingItOrBreakingTheBatch) {
    Show(PaintSprite({40, 40}, Quarters), R"({"children": [
        {"position": [0, 200], "SpriteRenderer": {}},
        {"rect": {"position": [20, 0], "size": [100, 100]}, "RectClip": {},
         "children": [{"rect": {"position": [-20, 0], "size": [400, 400]}, "rotation": 45, "Image": {}}]},
        {"position": [0, -200], "SpriteRenderer": {}}]})");
    m_engine.Build(R"({"rect": {"position": [200, 0], "size": [10, 10]}, "Image": {}})");
    Draw();

    // The clip spans x from -30 to 69 and y from -50 to 49. Turned by 45 degrees, the red quarter
    // points left and the green one up; the black points lie just outside each side.
    EXPECT_EQ(At(-30, 0), kRed);
    EXPECT_EQ(At(0, 49), kGreen);
    EXPECT_EQ(At(69, -50), kBlue);
    for (const IVec2 at : {IVec2{-31, 0}, {0, 50}, {70, 0}, {0, -51}}) EXPECT_EQ(At(at.x, at.y), kBlack);
    // Covers the sprites before and after the clip and the image without a sprite as well, so none
    // of these may need a draw call of its own.
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
}

TEST_F(Drawing, WhatIsOffScreenOrTransparentCostsNoTriangles) {
    Show(PaintSprite({40, 40}, Quarters), R"({"children": [
        {"position": [291, 0], "SpriteRenderer": {}},
        {"SpriteRenderer": {"color": "#ffffff00"}},
        {"CanvasGroup": {"alpha": 0}, "children": [{"SpriteRenderer": {}}]},
        {"position": [289, 0], "SpriteRenderer": {"color": "#ff0000"}}]})");
    Draw();

    // One quad remains. The screen ends at 270: the sprite at 291 starts at 271 and is out, while
    // the one at 289 starts at 269 and shows a single column.
    EXPECT_EQ(Renderer::LastFrame().vertices, 4);
    EXPECT_EQ(At(269, 10), kRed);
}

TEST_F(Drawing, ALineRunsInWorldSpaceAndParticlesInTheirObjects) {
    SceneObject& object = m_engine.Build(R"({"position": [0, 100], "LineRenderer": {"width": 10, "color": "#00ff00"},
        "ParticleSystem": {"burst": 1, "size": 10, "direction": 90, "speed": 100, "colors": ["#ff0000"]}})");
    object.Get<LineRenderer>()->SetPoints({{0, 0, 0}, {100, 0, 0}});
    m_engine.Advance(0.5);
    Draw();

    // The line's points are not moved by the object at y 100. The particle is: 100 + 100 * 0.5 =
    // 150.
    EXPECT_EQ(At(50, 3), kGreen);
    EXPECT_EQ(At(50, 6), kBlack);
    EXPECT_EQ(At(0, 150), kRed);

    // Switching the object off and on restarts the burst, so the old particle is gone and a new
    // one sits at the object.
    object.SetActive(false);
    object.SetActive(true);
    Draw();
    EXPECT_EQ(At(0, 150), kBlack);
    EXPECT_EQ(At(0, 100), kRed);
}

TEST_F(Drawing, AFullAtlasLetsGoOfWhatIsNotDrawnAndGrowsOnlyForAFrameThatNeedsIt) {
    // Two of these cannot share a page, whichever way they are placed.
    constexpr IVec2 kOverHalfAPage{Atlas::kPageSide / 2 + 1};
    const Sprite& red = PaintSprite(kOverHalfAPage, Plain(kRed));
    const Sprite& green = PaintSprite(kOverHalfAPage, Plain(kGreen));
    const Sprite& blue = PaintSprite({8, 8}, Plain(kBlue));
    SceneObject& backdrop = Show(red, R"({"SpriteRenderer": {}})");
    Show(blue, R"({"position": [0, 100], "SpriteRenderer": {"order": 1}})");
    Draw();
    // The region keeps this id as long as the picture stays where it is in the atlas, so a changed
    // id later means it was stored anew.
    const std::uint32_t stored = blue.mips[0].region.id;

    backdrop.Get<SpriteRenderer>()->SetSprite(&green);
    Draw();
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(0, 100), kBlue);
    EXPECT_EQ(Renderer::LastFrame().atlasPages, 1);
    EXPECT_EQ(blue.mips[0].region.id, stored) << "the atlas started over instead of letting go of the red";
    EXPECT_EQ(Renderer::LastFrame().picturesReadAgain, 0);

    // Now red and green are needed in the same frame, so neither can make room for the other and
    // the atlas has to grow.
    Show(red, R"({"SpriteRenderer": {"size": [20, 20]}})");
    Draw();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(0, 50), kGreen);
    EXPECT_EQ(At(0, 100), kBlue);
    EXPECT_EQ(Renderer::LastFrame().atlasPages, 2);
    EXPECT_EQ(Renderer::LastFrame().picturesReadAgain, 4)
        << "the red, which the atlas had let go of, and all three once it started over";
}

TEST_F(Drawing, AFullAtlasLetsGoOfWhatWasDrawnLongestAgoAndKeepsTheRest) {
    // Four fill a page.
    constexpr IVec2 kQuarterPage{Atlas::kPageSide / 2 - 24};
    std::vector<SceneObject*> shown;
    for (const Pixel color : {kRed, kGreen, kBlue, kWhite}) {
        shown.push_back(&Show(PaintSprite(kQuarterPage, Plain(color)), R"({"SpriteRenderer": {"size": [20, 20]}})"));
    }
    const auto [longAgo, lately, alsoLongAgo, keptInHalf] = std::array{shown[0], shown[1], shown[2], shown[3]};
    Draw();
    // The second frame draws only the green one, which makes it more recent than the other three
    // when the next picture needs room.
    for (SceneObject* object : {longAgo, alsoLongAgo, keptInHalf}) object->SetActive(false);
    Draw();
    lately->SetActive(false);
    SceneObject& next = Show(PaintSprite(kQuarterPage, Plain(kRed)), R"({"SpriteRenderer": {"size": [20, 20]}})");
    Draw();
    EXPECT_EQ(Renderer::LastFrame().atlasPages, 1);

    next.SetActive(false);
    for (SceneObject* object : {lately, keptInHalf}) object->SetActive(true);
    Draw();
    EXPECT_EQ(Renderer::LastFrame().picturesReadAgain, 0) << "what was drawn last, and what fits in half the page";
    // Its room was taken, so it has to be read from its file a second time.
    longAgo->SetActive(true);
    Draw();
    EXPECT_EQ(Renderer::LastFrame().picturesReadAgain, 1);
}

/// A window that pops up, drawn at one scale and then at another while the atlas fills up and lets go: a larger or a
/// smaller mip of it that it showed before stays for its next turn at that scale.
class PoppingDrawing : public DrawingFixture, public ::testing::WithParamInterface<std::pair<float, float>> {};

TEST_P(PoppingDrawing, AFullAtlasKeepsTheOtherMipsOfWhatItDraws) {
    const auto [before, whileFull] = GetParam();
    constexpr IVec2 kQuarterPage{Atlas::kPageSide / 2 - 24};
    Sprite& popping = PaintSprite(kQuarterPage, Plain(kRed));
    popping.mips.push_back(PaintMip(kQuarterPage / 2, Plain(kRed)));
    // At scale 1 the window uses the larger mip, at 0.4 the smaller one.
    SceneObject& window = Show(popping, R"({"SpriteRenderer": {}})");
    window.SetLocalScale(Vec3{before});
    Draw();
    window.SetLocalScale(Vec3{whileFull});
    SceneObject& first = Show(PaintSprite(kQuarterPage, Plain(kGreen)), R"({"SpriteRenderer": {"size": [20, 20]}})");
    SceneObject& second = Show(PaintSprite(kQuarterPage, Plain(kBlue)), R"({"SpriteRenderer": {"size": [20, 20]}})");
    Draw();
    first.SetActive(false);
    second.SetActive(false);
    // The page holds three quarter pictures and the small mip, so this one fits only if something
    // goes. The mip from the first frame was drawn longest ago, yet green or blue has to make
    // room, because the window is still on screen.
    Show(PaintSprite(kQuarterPage, Plain(kWhite)), R"({"position": [0, 300], "SpriteRenderer": {"size": [20, 20]}})");
    Draw();
    EXPECT_EQ(Renderer::LastFrame().atlasPages, 1);

    window.SetLocalScale(Vec3{before});
    Draw();
    EXPECT_EQ(Renderer::LastFrame().picturesReadAgain, 0);
}

// The first pair leaves the larger mip waiting while the smaller is drawn, the second pair the
// reverse.
INSTANTIATE_TEST_SUITE_P(LargerWhileSmallerAndSmallerWhileLarger, PoppingDrawing,
                         ::testing::Values(std::pair{1.f, 0.4f}, std::pair{0.4f, 1.f}));

TEST_F(Drawing, AFullAtlasLetsGoOfGlyphsBeforePicturesReadFromFiles) {
    constexpr IVec2 kQuarterPage{Atlas::kPageSide / 2 - 24};
    SceneObject& drawnFirst =
        Show(PaintSprite(kQuarterPage, Plain(kRed)), R"({"position": [0, 300], "SpriteRenderer": {"size": [20, 20]}})");
    for (const Pixel color : {kGreen, kBlue}) {
        Show(PaintSprite(kQuarterPage, Plain(color)),
             R"({"position": [0, -300], "SpriteRenderer": {"size": [20, 20]}})");
    }
    Draw();
    drawnFirst.SetActive(false);
    SceneObject& label =
        m_engine.Build(R"({"rect": {"size": [500, 300]}, "Label": {"size": 100, "text": "ABCDEFGH", "wrap": true}})");
    Draw();
    label.SetActive(false);
    // The page lacks room for this picture beside the three others and the glyphs. The glyphs were
    // drawn more recently than the red, and still have to go first.
    SceneObject& drawnLast = Show(PaintSprite(kQuarterPage, Plain(kWhite)),
                                  R"({"position": [0, 300], "SpriteRenderer": {"size": [20, 20]}})");
    Draw();
    EXPECT_EQ(Renderer::LastFrame().atlasPages, 1);

    drawnLast.SetActive(false);
    drawnFirst.SetActive(true);
    label.SetActive(true);
    Draw();
    EXPECT_EQ(Renderer::LastFrame().picturesReadAgain, 0) << "the glyphs could make room";
    EXPECT_EQ(Renderer::LastFrame().atlasPages, 1);
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
}

/// A phone's own screen, where a world unit is a pixel too.
class PhoneDrawing : public DrawingFixture {
protected:
    PhoneDrawing() : DrawingFixture({1080, 1920}) {}
};

TEST_F(PhoneDrawing, TheLargerPicturesOfALargerScreenShareOnePageAndOneBatch) {
    // Two of these do not fit a page of the smaller screen. One page for both, as expected below,
    // takes the larger page that goes with the larger screen.
    constexpr IVec2 kOverHalfASmallPage{Atlas::kPageSide / 2 + 1};
    Show(PaintSprite(kOverHalfASmallPage, Plain(kRed)),
         R"({"position": [-300, 0], "SpriteRenderer": {"size": [200, 200]}})");
    Show(PaintSprite(kOverHalfASmallPage, Plain(kGreen)),
         R"({"position": [300, 0], "SpriteRenderer": {"size": [200, 200]}})");
    Show(PaintSprite({8, 8}, Plain(kBlue)), R"({"SpriteRenderer": {"order": 1}})");
    Draw();

    EXPECT_EQ(At(-300, 0), kRed);
    EXPECT_EQ(At(300, 0), kGreen);
    EXPECT_EQ(At(0, 0), kBlue);
    EXPECT_EQ(Renderer::LastFrame().atlasPages, 1);
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
}

TEST_F(Drawing, TheAtlasFollowsAWindowThatGrowsPastAMillionPixelsAndShrinksBack) {
    // Drawn 500 units across, that is 500 pixels here and 1000 on the larger screen, which shows the larger mips.
    constexpr IVec2 kOverHalfASmallPage{Atlas::kPageSide / 2 + 1};
    const auto twoMips = [&](Pixel a_color) -> const Sprite& {
        Sprite& sprite = PaintSprite(kOverHalfASmallPage, Plain(a_color));
        // The smaller mips of both sprites fit a small page together, the larger ones do not. One
        // page in each round therefore needs the right mips as well as the right page size.
        sprite.mips.push_back(PaintMip(kOverHalfASmallPage / 2, Plain(a_color)));
        return sprite;
    };
    Show(twoMips(kRed), R"({"position": [0, 250], "SpriteRenderer": {"size": [500, 500]}})");
    Show(twoMips(kGreen), R"({"position": [0, -250], "SpriteRenderer": {"size": [500, 500]}})");

    for (const auto& [screen, side] : {std::pair{IVec2{540, 960}, Atlas::kPageSide},
                                       {IVec2{1080, 1920}, Atlas::kPageSide * 2},
                                       {IVec2{540, 960}, Atlas::kPageSide}}) {
        m_engine.Platform().SetScreenSize(screen);
        Draw();
        // The camera keeps showing 540 units, while At counts pixels, so positions double on the
        // larger screen.
        const int unitPixels = screen.x / 540;
        EXPECT_EQ(At(0, 250 * unitPixels), kRed) << screen.x;
        EXPECT_EQ(At(0, -250 * unitPixels), kGreen) << screen.x;
        EXPECT_EQ(Renderer::LastFrame().atlasPages, 1) << screen.x;
        EXPECT_EQ(Renderer::LastFrame().atlasPixels, std::int64_t{side} * side) << screen.x;
        EXPECT_EQ(Renderer::LastFrame().drawCalls, 1) << screen.x;
    }
}

TEST_F(Drawing, AReleasedSpriteMakesRoomForAnotherAndCanStillBeShown) {
    constexpr IVec2 kOverHalfAPage{Atlas::kPageSide / 2 + 1};
    const Sprite& red = PaintSprite(kOverHalfAPage, Plain(kRed));
    const Sprite& green = PaintSprite(kOverHalfAPage, Plain(kGreen));
    const Sprite& blue = PaintSprite({8, 8}, Plain(kBlue));
    SpriteRenderer& backdrop = *Show(red, R"({"SpriteRenderer": {}})").Get<SpriteRenderer>();
    Show(blue, R"({"position": [0, 100], "SpriteRenderer": {"order": 1}})");
    Draw();
    const std::uint32_t stored = blue.mips[0].region.id;

    for (const auto& [next, color] : {std::pair{&green, kGreen}, {&red, kRed}}) {
        // Released while the renderer still holds it, and replaced before the next Draw. The
        // second round shows the red again after its own release.
        Sprites::Release(backdrop.GetSprite());
        backdrop.SetSprite(next);
        Draw();
        EXPECT_EQ(At(0, 0), color);
        EXPECT_EQ(At(0, 100), kBlue);
    }
    EXPECT_EQ(blue.mips[0].region.id, stored) << "the atlas had to start over";
}

TEST_F(Drawing, AShapeTakesOnlyItsOwnRoomInTheAtlasAndIsDrawnWhereItLies) {
    // Bitmaps of over half a page each, clear but for a square of 100 pixels in their bottom left quarter.
    constexpr IVec2 kOverHalfAPage{Atlas::kPageSide / 2 + 1};
    const auto square = [](Pixel a_color) -> Painter {
        return [a_color](IVec2 a_at) { return Rect{{200, 100}, {299, 199}}.Contains(Vec2{a_at}) ? a_color : Pixel{}; };
    };
    const Sprite& red = PaintSprite(kOverHalfAPage, square(kRed));
    Show(red, R"({"position": [-180, 0], "SpriteRenderer": {"size": [205, 205]}})");
    Show(PaintSprite(kOverHalfAPage, square(kGreen)), R"({"SpriteRenderer": {"size": [205, 205]}})");
    SceneObject& cut = Show(PaintSprite(kOverHalfAPage, square(kBlue)),
                            R"({"position": [0, 250], "rect": {"size": [205, 205]}, "Image": {}})");
    // The fill counts over the whole frame, clear parts included: it ends 50 units from the left
    // edge, at -102.5 + 50 = -52.5. Counted over the square alone, it would end near -57.6 and
    // leave the pixel at -55 black.
    cut.Get<Image>()->SetFillAmount(50.0f / 205);
    Draw();

    // Drawn at a fifth of its size, each square lies from 62.5 to 42.5 units left of its middle.
    for (const auto& [x, color] : {std::pair{-180, kRed}, {0, kGreen}}) {
        EXPECT_THAT(At(x - 52, -72), LooksLike(color)) << x;
        EXPECT_THAT(At(x - 66, -72), LooksLike(kBlack)) << x;
        EXPECT_THAT(At(x - 40, -72), LooksLike(kBlack)) << x;
        EXPECT_THAT(At(x - 52, -60), LooksLike(kBlack)) << x;
        EXPECT_THAT(At(x - 52, -85), LooksLike(kBlack)) << x;
    }
    EXPECT_THAT(At(-55, 250 - 72), LooksLike(kBlue));
    EXPECT_THAT(At(-50, 250 - 72), LooksLike(kBlack)) << "the fill ends half way through the square";
    // Three bitmaps of over half a page each share one page only because their clear parts take no
    // room.
    EXPECT_EQ(Renderer::LastFrame().atlasPages, 1);
}

TEST_F(Drawing, APictureThatCannotBeReadIsReportedOnce) {
    Sprite& sprite = PaintSprite({8, 8}, Plain(kRed));
    // The mip now names a file that was not painted, so reading it fails at the first Draw; the
    // second must not report it again.
    sprite.mips[0].file = "Lost.png";
    Show(sprite, R"({"SpriteRenderer": {}})");
    Draw();
    Draw();

    EXPECT_EQ(At(0, 0), kBlack);
    // Takes the expected error out of the list, since the fixture's TearDown demands an empty one.
    EXPECT_THAT(std::exchange(m_engine.Errors(), {}), ::testing::ElementsAre(::testing::HasSubstr("Sprites/Lost.png")));
}

}  // namespace
}  // namespace Testing
