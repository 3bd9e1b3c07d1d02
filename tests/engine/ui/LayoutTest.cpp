/*
 * Checks where rows, columns, grids, content fitters and a slider put their children. Each test
 * shows a JSON tree on the canvas, changes it, lets a step or a direct rebuild run the layout, and
 * compares edges in canvas units counted from the middle. A change made after the tree is shown
 * has to be followed by that step or rebuild before sizes are read, except for the slider, whose
 * fill is expected to follow at once.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Slider.h"
#include "tests/engine/ui/CanvasFixture.h"

using namespace Engine;

namespace {

class Layouts : public Testing::CanvasFixture {
protected:
    /// Left, bottom, right and top on the canvas, in whole units.
    std::array<long, 4> Edges(std::string_view a_name) {
        // The corners go from world space back into the canvas's own, so the results read in the
        // units of the JSON. Rounding allows exact comparison.
        const Rect world = Named(a_name).WorldRect();
        const Vec3 min = canvas->ToLocal({world.min, 0});
        const Vec3 max = canvas->ToLocal({world.max, 0});
        return {std::lround(min.x), std::lround(min.y), std::lround(max.x), std::lround(max.y)};
    }

    // Same order as Edges. A braced list could not stand inside EXPECT_EQ, as the macro would
    // split it at its commas.
    static std::array<long, 4> Box(long a_left, long a_bottom, long a_right, long a_top) {
        return {a_left, a_bottom, a_right, a_top};
    }
};

TEST_F(Layouts, ColumnAlignsItsActiveChildrenWhateverTheirAnchors) {
    Show(
        R"({"rect": {"size": 400}, "ColumnLayout": {"align": "TopRight", "padding": [1, 2, 30, 40], "spacing": 10}, "children": [
        {"name": "A", "rect": {"size": [100, 50], "anchor": "bottomLeft", "pivot": [0, 1]}},
        {"rect": {"size": 90}, "active": false},
        {"name": "Free", "rect": {"size": 20}, "LayoutElement": {"ignore": true}},
        {"name": "B", "rect": {"size": [60, 20]}}]})");
    // The parent reaches 200 each way. Padding runs left, bottom, right, top, so the content's
    // corner is at 200 - 30 = 170 and 200 - 40 = 160. B starts 10 below A's bottom at 110, so the
    // inactive child takes neither room nor spacing.
    EXPECT_EQ(Edges("A"), Box(70, 110, 170, 160));
    EXPECT_EQ(Edges("B"), Box(110, 80, 170, 100));
    EXPECT_EQ(Edges("Free"), Box(-10, -10, 10, 10));
}

TEST_F(Layouts, ElementWidensItsObjectOnlyWhileEnabled) {
    struct Case {
        const char* row;
        const char* element;
        long off;
        long on;
    };
    // With expand the whole 600 is shared by weight: 300 each, or 400 to 200 with weight 2.
    // Without it the objects keep their 100, and a flexible one takes what is left, 600 - 100 =
    // 500.
    for (const Case& one :
         {Case{R"({"expand": true})", R"("flexible": 2)", 300, 400}, Case{"{}", R"("flexible": 1)", 100, 500}}) {
        SCOPED_TRACE(one.element);
        // Each case gets a new canvas, and Named looks only in the latest.
        Show(fmt::format(R"({{"rect": {{"size": [600, 100]}}, "RowLayout": {}, "children": [
            {{"name": "Tab", "rect": {{"size": 100}}, "LayoutElement": {{"enabled": false, {}}}}},
            {{"name": "Other", "rect": {{"size": 100}}}}]}})",
                         one.row, one.element));
        // The second false proves that switching off gives the room back.
        for (const bool enabled : {false, true, false}) {
            Named("Tab").Get<LayoutElement>()->SetEnabled(enabled);
            engine.Step();
            EXPECT_EQ(std::lround(Named("Tab").Size().x), enabled ? one.on : one.off);
            EXPECT_EQ(Edges("Tab")[2], Edges("Other")[0]);
        }
    }
}

TEST_F(Layouts, NestedLayoutsSettleInOneRebuild) {
    Show(R"({"name": "List", "rect": {"size": [340, 0], "pivot": [0.5, 1]},
             "ContentFitter": {"height": true}, "ColumnLayout": {"stretch": true}, "children": [
        {"name": "Grid", "rect": {}, "GridLayout": {"cellSize": [100, 80], "spacing": 20}, "ContentFitter": {"height": true}},
        {"name": "Text", "rect": {}, "Label": {"wrap": true, "size": 40}, "ContentFitter": {"height": true}},
        {"name": "Footer", "rect": {"size": 50}}]})");
    for (int i = 0; i < 4; ++i) engine.Build(fmt::format(R"({{"name": "Cell{}"}})", i), &Named("Grid"));
    Named("Text").Get<Label>()->SetText("several words that need two lines");
    // Called directly instead of stepping, so a single pass has to carry the heights up from cells
    // and text to the list.
    Layout::Rebuild();

    // Three columns fill the width exactly: 3 * 100 + 2 * 20 = 340. The fourth cell is centred in
    // a second row that starts 20 below the first, which makes the grid 180 high.
    EXPECT_EQ(Edges("Cell2"), Box(70, -80, 170, 0));
    EXPECT_EQ(Edges("Cell3"), Box(-50, -180, 50, -100));
    // The height proves that the text wrapped at the width it got from the column.
    EXPECT_GT(Named("Text").Size().y, 80);
    EXPECT_EQ(Edges("Text")[3], -180);
    EXPECT_EQ(Edges("Footer")[3], Edges("Text")[1]);
    EXPECT_EQ(Edges("List")[1], Edges("Footer")[1]);

    // A further frame must change nothing, or the rebuild had stopped halfway.
    const auto settled = Edges("Footer");
    engine.Step();
    EXPECT_EQ(Edges("Footer"), settled);
}

TEST_F(Layouts, RowFitsItsLabelAsTheTextChanges) {
    Show(R"({"name": "Row", "rect": {}, "RowLayout": {"spacing": 10}, "ContentFitter": {"width": true}, "children": [
        {"rect": {"size": 50}},
        {"name": "Text", "rect": {"size": 60}, "Label": {"text": "12"}, "ContentFitter": {"width": true}}]})");
    Label& label = *Named("Text").Get<Label>();
    // The fixed child's 50 and the spacing of 10 make the 60.
    EXPECT_NEAR(Named("Row").Size().x, 60 + label.PreferredSize().x, 0.01);
    EXPECT_EQ(label.ShownSize(), 48);

    label.SetText("a much longer text");
    engine.Step();
    EXPECT_NEAR(Named("Row").Size().x, 60 + label.PreferredSize().x, 0.01);
}

TEST_F(Layouts, SliderFillsItsTrackInsideTheInsets) {
    Show(R"({"name": "Bar", "rect": {"size": [420, 60]}, "Slider": {"fill": "Fill", "maxValue": 8}, "children": [
        {"name": "Fill", "rect": {"anchor": "stretch", "margin": 10}}]})");
    Slider& slider = *Named("Bar").Get<Slider>();
    EXPECT_FALSE(Named("Fill").IsActive());
    // The track is 420 less two margins of 10, so 400 wide. 2 of 8 fills 100 of it, from -200 to
    // -100. 0.1 would fill just 5, but the fill stays at least 40 wide, and 99 is held at the
    // maximum.
    for (const auto& [value, right] : {std::pair{2.0f, -100}, {0.1f, -160}, {99.0f, 200}}) {
        slider.SetValue(value);
        EXPECT_TRUE(Named("Fill").IsActive());
        EXPECT_EQ(Edges("Fill"), Box(-200, -20, right, 20)) << value;
    }
    // With a maximum of zero there is no fraction to show, and the fill is hidden.
    slider.SetMaxValue(0);
    EXPECT_FALSE(Named("Fill").IsActive());
}

}  // namespace
