/*
 * Checks which object a touch reaches, which events follow, and how a scroll view takes a press
 * over for dragging. The tests show a tree, then feed touches, wheel turns or a loss of focus
 * through the engine, and read the outcome from a log of events, a click counter or the list's
 * offset. Scrolling builds on the pointer fixture, with a view of 600 on a list of 2000, so its
 * offset runs from 0 at the top to 1400 at the end.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "tests/engine/ui/CanvasFixture.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

// Records the pointer events that reach its object, in order, and marks those that arrive during a
// drag. Enough to tell a click from a press that a scroll view took over.
struct PointerLog final : Component, PointerHandler {
    void OnPointerDown(const PointerEvent& a_event) override { Note("down", a_event); }
    void OnPointerExit(const PointerEvent& a_event) override { Note("exit", a_event); }
    void OnPointerUp(const PointerEvent& a_event) override { Note("up", a_event); }
    void OnPointerClick(const PointerEvent& a_event) override { Note("click", a_event); }

    void Note(const std::string& a_what, const PointerEvent& a_event) {
        lines.push_back(a_event.dragging ? a_what + " dragging" : a_what);
    }
    // Empties the log, so the next check sees just what came after this one.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

class Pointer : public Testing::CanvasFixture {
protected:
    // An empty name means that nothing was hit.
    static std::string HitName(float a_x, float a_y) {
        const SceneObject* hit = PointerRouter::HitAt(At(a_x, a_y));
        return hit ? hit->Name() : "";
    }

    // Adds a listener at each call, so asking twice for one button would count its clicks double.
    // All buttons share one counter.
    Button& CountClicks(std::string_view a_name) {
        Button& button = *Named(a_name).Get<Button>();
        button.e_onClick.Subscribe(*canvas, [this] { ++clicks; });
        return button;
    }

    int clicks = 0;
};

TEST_F(Pointer, HitsFollowDrawOrderClipsAndGroups) {
    Show(R"(
        {"name": "Back", "rect": {"size": [1000, 400]}, "Image": {"touchable": true}},
        {"name": "Decoration", "rect": {"size": [1000, 400]}, "Image": {}},
        {"name": "Lifted", "rect": {"position": [-300, 0], "size": 150}, "Canvas": {"order": 1}, "Button": {}},
        {"name": "Later", "rect": {"position": [-300, 0], "size": 300}, "Button": {}},
        {"rect": {"size": 100}, "RectClip": {}, "children": [{"name": "Clipped", "rect": {"size": 200}, "Button": {}}]},
        {"CanvasGroup": {"blocksTouches": false}, "children": [{"rect": {"position": [300, 0], "size": 200}, "Button": {}}]},
        {"rect": {"position": [300, 0], "size": 200}, "scale": 0, "Button": {}},
        {"name": "Turned", "rect": {"position": [0, 500], "size": [400, 20]}, "rotation": 90, "Image": {"touchable": true}})");
    engine.Build(
        R"({"name": "InWorld", "position": [0, -3], "scale": 0.01, "rect": {"size": 100}, "Canvas": {}, "Button": {}})");

    // Decoration lies over Back but is not touchable, so Back answers. Lifted wins over its later
    // sibling by its canvas order. The clip ends at 50, so 40 hits Clipped and 60 does not. At 300
    // one button is in a group that lets touches through and the other has no size. Turned stands
    // upright from 300 to 700, so 680 hits it and 100 to the side misses. InWorld at -3 appears at
    // -576, 192 pixels to the unit.
    const std::tuple<float, float, const char*> cases[] = {
        {0, 150, "Back"}, {-300, 0, "Lifted"}, {-300, 120, "Later"}, {0, 40, "Clipped"},   {0, 60, "Back"},
        {300, 0, "Back"}, {0, 680, "Turned"},  {100, 500, ""},       {0, -576, "InWorld"},
    };
    for (const auto& [x, y, name] : cases) EXPECT_EQ(HitName(x, y), name) << x << ", " << y;

    // The answer belongs to the latest touch, so the second tap on empty screen has to turn it
    // back to false.
    engine.Tap(At(0, 150));
    EXPECT_TRUE(PointerRouter::TouchBeganOnUI());
    engine.Tap(At(100, 500));
    EXPECT_FALSE(PointerRouter::TouchBeganOnUI());
}

TEST_F(Pointer, SmallButtonsReachFurtherButStealFromNobody) {
    Show(R"(
        {"name": "Back", "rect": {"anchor": "stretch"}, "Image": {"touchable": true}},
        {"name": "Big", "rect": {"position": [0, -140], "size": 200}, "Button": {}},
        {"name": "Small", "rect": {"size": 40}, "Button": {}},
        {"name": "Neighbour", "rect": {"position": [100, 0], "size": 40}, "Button": {}},
        {"name": "Cover", "rect": {"position": [-60, 0], "size": 30}, "Image": {"touchable": true}})");
    // Small itself ends at 20 but answers up to a little past 70. At -60 Big's own rectangle beats
    // that reach. Between Small and Neighbour the nearer edge wins: 45 is 25 from Small and 35
    // from Neighbour, and at 55 it is the other way round. Cover, an image drawn on top, takes the
    // touch as well.
    const std::tuple<float, float, const char*> cases[] = {
        {0, 70, "Small"}, {0, 74, "Back"}, {0, -60, "Big"}, {45, 0, "Small"}, {55, 0, "Neighbour"}, {-60, 0, "Cover"},
    };
    for (const auto& [x, y, name] : cases) EXPECT_EQ(HitName(x, y), name) << x << ", " << y;
}

TEST_F(Pointer, PressBubblesUpAndClicksOnlyWhenReleasedOverItsObject) {
    Show(R"({"name": "Parent", "children": [{"rect": {"size": 200}, "Image": {"touchable": true}}]})");
    // The touched image has no handler of its own, so the events climb to its parent.
    auto& log = Named("Parent").Add<PointerLog>();

    engine.Tap(At(0, 0));
    EXPECT_THAT(log.Take(), ElementsAre("down", "up", "click"));

    engine.Press(At(0, 0));
    // The image ends at 100, so the finger has left it.
    engine.MoveTo(At(300, 0));
    engine.Release(At(300, 0));
    EXPECT_THAT(log.Take(), ElementsAre("down", "exit", "up"));

    engine.Press(At(0, 0));
    // Losing focus ends the press with an up but without a click.
    engine.SetFocus(false);
    engine.SetFocus(true);
    EXPECT_THAT(log.Take(), ElementsAre("down", "up"));
}

TEST_F(Pointer, ButtonThatDoesNotAnswerStillSwallowsTheTouch) {
    Show(R"({"name": "Outer", "rect": {"size": 400}, "Button": {}, "children": [
        {"name": "Inner", "rect": {"size": 200}, "CanvasGroup": {}, "Button": {}}]})");
    CountClicks("Outer");
    Button& inner = CountClicks("Inner");
    // Three separate ways to silence the inner button. The touch must not fall through to Outer,
    // which shares the counter.
    const std::function<void(bool)> switches[] = {
        [&](bool a_on) { inner.SetInteractable(a_on); },
        [&](bool a_on) { inner.SetEnabled(a_on); },
        [&](bool a_on) { Named("Inner").Get<CanvasGroup>()->SetInteractable(a_on); },
    };
    for (const auto& turn : switches) {
        turn(false);
        engine.Tap(At(0, 0));
        EXPECT_EQ(clicks, 0);
        turn(true);
        engine.Tap(At(0, 0));
        // Exactly one, so Outer does not count the same tap. Resetting it readies the next way.
        EXPECT_EQ(std::exchange(clicks, 0), 1);
    }
}

TEST_F(Pointer, ButtonMayShrinkUnderTheFingerButNotBeCovered) {
    Show(R"({"name": "Wide", "rect": {"size": [600, 200]}, "Button": {}},
            {"name": "Cover", "active": false, "rect": {"anchor": "stretch"}, "Image": {"touchable": true}})");
    CountClicks("Wide");
    engine.Press(At(295, 0));
    // The button now ends at 270 and the finger is at 295, yet the release still clicks.
    Named("Wide").SetLocalScale(Vec3{0.9f});
    engine.Release(At(295, 0));
    EXPECT_EQ(clicks, 1);

    engine.Press(At(0, 0));
    // Here the finger stays put, but another object lies on top at the release, so the count
    // remains 1.
    Named("Cover").SetActive(true);
    engine.Release(At(0, 0));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Pointer, HandlersMayDestroyWhatIsPressed) {
    Show(
        R"({"name": "First", "rect": {"size": 200}, "Button": {}}, {"name": "Second", "rect": {"size": 200}, "Button": {}})");
    // Second is drawn later and takes the press. Once it is gone, First lies under the finger but
    // was not pressed, so the release must not click it.
    engine.Press(At(0, 0));
    Named("Second").DestroyNow();
    Named("First").Add<PointerLog>();
    // The counter is subscribed first and the destroyer second, so the click is counted before the
    // button goes in the middle of its own event.
    CountClicks("First").e_onClick.Subscribe(*canvas, [this] { Named("First").DestroyNow(); });
    engine.Release(At(0, 0));
    EXPECT_EQ(clicks, 0);

    engine.Tap(At(0, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(HitName(0, 0), "");
}

/// A view 600 high on a list 2000 high.
class Scrolling : public Pointer {
protected:
    Scrolling() {
        Show(
            R"({"name": "View", "rect": {"size": 600}, "RectClip": {}, "CanvasGroup": {}, "ScrollView": {"content": "List"},
            "children": [{"name": "List", "rect": {"anchor": "stretchTop", "pivot": [0.5, 1]},
                          "ColumnLayout": {}, "ContentFitter": {"height": true},
                          "children": [{"name": "Row", "rect": {"size": [600, 2000]}, "Button": {}}]}]})");
    }

    ScrollView& View() { return *Named("View").Get<ScrollView>(); }
    // The list hangs from its top, so this is 0 at the start and grows as the list moves up.
    float Offset() { return Named("List").AnchoredPosition().y; }

    /// Leaves the finger down. The first step only starts the drag.
    void DragBy(float a_step, int a_steps) {
        engine.Press(At(0, 0));
        // One move more than asked, because the first does not scroll: steps of 50, six times, end
        // at 350 and scroll 300.
        for (int i = 1; i <= a_steps + 1; ++i) engine.MoveTo(m_finger = At(0, a_step * static_cast<float>(i)));
    }
    void LetGo() { engine.Release(m_finger); }

private:
    Vec2 m_finger{0};
};

TEST_F(Scrolling, DragMovesTheListAndCancelsTheClickButAWobbleDoesNot) {
    auto& log = Named("Row").Add<PointerLog>();
    // The finger travels 20 in all, too little for a drag, so the click survives.
    DragBy(10, 1);
    LetGo();
    EXPECT_THAT(log.Take(), ElementsAre("down", "up", "click"));

    DragBy(50, 6);
    // Holding still before letting go takes the speed out, so the list stays at 300 and does not
    // glide.
    engine.Advance(0.5);
    LetGo();
    engine.Advance(1);
    EXPECT_NEAR(Offset(), 300, 0.1);
    EXPECT_THAT(log.Take(), ElementsAre("down", "exit dragging", "up dragging"));
}

TEST_F(Scrolling, FlickGlidesOnWhilePausedUntilATouchOrTheEndStopsIt) {
    // Game time stands still, so any gliding must run on real time.
    Time::SetScale(0);
    DragBy(30, 5);
    LetGo();
    engine.Advance(0.2);
    engine.Tap(At(0, 0));
    const float stopped = Offset();
    engine.Advance(1);
    // The drag alone gives 5 * 30 = 150, so the rest came from the glide.
    EXPECT_GT(stopped, 300);
    EXPECT_EQ(Offset(), stopped);

    DragBy(150, 3);
    LetGo();
    engine.Advance(2);
    EXPECT_NEAR(Offset(), 1400, 0.01);
}

TEST_F(Scrolling, ListPulledPastItsTopResistsAndSpringsBack) {
    DragBy(-50, 6);
    // The finger pulled 300 past the top, and the list followed by less than half of that.
    EXPECT_THAT(Offset(), testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
    LetGo();
    engine.Advance(1);
    EXPECT_NEAR(Offset(), 0, 0.01);
}

TEST_F(Scrolling, WheelScrollsWithinTheEndsUnlessTheGroupForbidsIt) {
    engine.Platform().Push(WheelEvent{-100, At(0, 0)});
    engine.Advance(1);
    // Position 0 is the bottom, and a wheel turn far too large stops there.
    EXPECT_NEAR(View().VerticalPosition(), 0, 1e-4);

    Named("View").Get<CanvasGroup>()->SetInteractable(false);
    // Both the wheel and the drag would move the list up from its end, so an unchanged 1400 shows
    // that neither got through.
    engine.Platform().Push(WheelEvent{1, At(0, 0)});
    DragBy(-50, 3);
    EXPECT_NEAR(Offset(), 1400, 0.01);
}

TEST_F(Scrolling, PositionCountsRowsAddedInTheSameFrame) {
    engine.Build(R"({"rect": {"size": 600}})", &Named("List"));
    // The new row has not been laid out yet. Counting it, the range is 2600 - 600 = 2000 and the
    // offset 0.75 * 2000 = 1500; the old range would give 1050.
    View().SetVerticalPosition(0.25f);
    engine.Advance(0.5);
    EXPECT_NEAR(Offset(), 1500, 0.01);
    EXPECT_NEAR(View().VerticalPosition(), 0.25, 1e-4);
}

}  // namespace
