/*
 * Builds one scene from JSON that mixes sprites, a tinted sprite, a line, an effect, text with an
 * icon and a clipped, scrolled list, and expects the frame to cost a single draw call. The list
 * starts empty; the test adds a row for each flag and text, scrolls, lets time pass, saves the
 * picture and only then reads the renderer's count.
 */
#include <gmock/gmock.h>

#include "engine/render/Renderer.h"
#include "engine/render/Sprites.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "tests/support/TestEngine.h"

namespace Testing {
namespace {

using namespace Engine;

// One row of the list. The flag has no sprite and the label no text, because the test sets both
// once the row is built; it finds the flag by its name, so that name must stay in step with the
// test.
constexpr std::string_view kRow = R"({
    "rect": {"size": [800, 120]}, "Image": {"sprite": "UI[RowCream]"},
    "children": [
        {"name": "Flag", "rect": {"anchor": "left", "position": [70, 4], "size": [84, 84]}, "Image": {}},
        {"name": "Text", "rect": {"anchor": "stretch", "margin": [140, 24, 30, 16]},
         "Label": {"size": 52, "color": "#7a4a21", "align": "Left"}}]})";

// "Rows" is the parent that the test looks up by name. Its height of 1040 holds eight rows of 120
// and seven gaps of 10, which is 1030, and is more than the window of 1060 leaves after the
// margins, so there is something to scroll.
constexpr std::string_view kScene = R"({"children": [
    {"Camera": {"width": 8.6}},
    {"Canvas": {"screen": true, "sortingLayer": "Background"}, "children": [{"extends": "Widgets/Sky"}]},
    {"position": [0, 5.6], "SpriteRenderer": {"sprite": "Board[Cabinet]", "size": [3.27, 2.32]}, "children": [
        {"SpriteRenderer": {"sprite": "Board[Shelf]"}},
        {"position": [-0.79, -0.24], "SpriteRenderer": {"sprite": "Flags_0[SE]", "order": 1}},
        {"position": [0, -0.24], "SpriteRenderer": {"sprite": "Flags_0[UK]", "order": 1}},
        {"position": [0, -0.24], "SpriteRenderer": {"sprite": "Ball[Face]", "order": 1}},
        {"position": [0.5, 0.1], "scale": 0.85,
         "SpriteRenderer": {"sprite": "Flags_0[JP]", "material": {"tint": "#8a7468"}}}]},
    {"position": [-2.9, 5.6], "scale": 2.8, "rotation": 12, "SpriteRenderer": {"sprite": "Flags_0[US]"}},
    {"position": [2.9, 5.6], "extends": "VFX/Sparks"},
    {"LineRenderer": {"points": [[-4, 3.9], [4, 4.2]], "width": 0.06}},
    {"Canvas": {"screen": true, "sortingLayer": "UI"}, "children": [
        {"rect": {"position": [0, -100], "size": [960, 1060]}, "Image": {"sprite": "UI[WindowBlue]"}, "children": [
            {"name": "List", "rect": {"anchor": "stretch", "margin": [60, 100, 60, 80]},
             "RectClip": {}, "ScrollView": {"content": "Rows"}, "children": [
                {"name": "Rows", "rect": {"anchor": "stretchTop", "pivot": [0.5, 1], "size": [0, 1040]},
                 "ColumnLayout": {"spacing": 10, "align": "Top"}}]}]},
        {"rect": {"position": [0, -780], "size": [560, 160]}, "Image": {"sprite": "UI[ButtonGreen]"},
         "Label": {"text": "Play <sprite name=SOFT>25", "size": 68, "outline": "#2b1b4d"}}]}]})";

/// Leaves Showcase.png beside the assets in the build folder, for a person to look at.
TEST(Showcase, SpritesAClippedListAndSixScriptsAreOneDrawCall) {
    TestEngine engine{{.draw = true}};
    SceneObject& scene = engine.Build(kScene);
    // The first pair is spelled out so that the braces after it can become pairs of the same type.
    for (const auto& [flag, text] : {std::pair{"FR", "Cut off above"},
                                     {"UK", "Merge three flags!"},
                                     {"UA", "Собери три флага!"},
                                     {"IN", "तीन झंडे मिलाएँ!"},
                                     {"JP", "同じ旗を3つそろえよう"},
                                     {"TH", "合并三面旗帜"},
                                     {"KR", "깃발 세 개를 맞추세요"},
                                     {"BR", "Cut off below"}}) {
        SceneObject& row = engine.Build(kRow, scene.Find("Rows"));
        row.Find("Flag")->Get<Image>()->SetSprite(Sprites::Find(fmt::format("Flags_0[{}]", flag)));
        row.GetInChildren<Label>()->SetText(text);
        // A character that no font covers would still draw something, so the picture alone would
        // not fail the test.
        EXPECT_TRUE(row.GetInChildren<Label>()->HasEveryGlyph()) << text;
    }
    // Half-way down, the first row is cut at the upper edge and the last at the lower one, which
    // puts clipped pictures and text into the same frame.
    scene.GetInChildren<ScrollView>()->SetVerticalPosition(0.5f);
    engine.Advance(0.2);

    ASSERT_TRUE(engine.SavePicture(ShippedAssets() / "../Showcase.png"));
    // Anything that needs a texture, material or clip state of its own would split the batch and
    // raise this number.
    EXPECT_EQ(Renderer::LastFrame().drawCalls, 1);
    EXPECT_THAT(engine.Errors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
