/*
 * Checks how panels, buttons and show/hide elements enter, leave and take touches. Panels go from
 * Show through an entering phase to shown, then from Close through a closing phase to hidden or
 * deleted, and the tests read the state flags, scales and alpha at points between. Pop-ups animate
 * in real time and full-screen windows in game time, so the time scale is set to zero to tell them
 * apart. Taps go through the engine's own input, so whatever covers or blocks a button counts.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/UI/GeneralHelpers/UIButtonClick.h"
#include "toolkit/Scripts/UI/GeneralHelpers/UIShowHideElement.h"
#include "toolkit/Scripts/UI/Panels/BigPanel.h"
#include "toolkit/Scripts/UI/Panels/PopupPanel.h"

namespace Tavrik {
namespace {

using namespace Engine;

class PanelsTest : public ToolkitTest {
protected:
    // Builds the pop-up with its parts named in the panel's fields. The flag prints as true or
    // false, which is valid JSON, and decides whether closing deletes the object.
    PopupPanel& BuildPopup(bool a_deleteOnClose) {
        return Build<PopupPanel>(fmt::format(R"({{"active": false, "rect": {{"anchor": "stretch"}},
            "PopupPanel": {{"InnerCGroup": "Window", "ScalableRect": "Window", "Background": "Background",
                            "CloseButton": "Close", "DeleteOnClose": {}}},
            "children": [{{"name": "Background", "rect": {{"anchor": "stretch"}}, "Image": {{"touchable": true}}}},
                         {{"name": "Window", "rect": {{"size": 600}}, "CanvasGroup": {{}},
                           "children": [{{"name": "Close", "rect": {{"size": 200}}, "Button": {{}}}}]}}]}})",
                                             a_deleteOnClose),
                                 &m_screen);
    }

    // The resting scale is 2 rather than 1, so an animation that took 1 as its rest would be
    // caught.
    SceneObject& BuildButton(bool a_overshoots) {
        return m_engine.Build(fmt::format(R"({{"rect": {{"size": 200}}, "scale": 2, "Button": {{}},
                                               "UIButtonAnimation": {{"isScaleUp": {}}}}})",
                                          a_overshoots),
                              &m_screen);
    }

    /// The largest scale that the object shows in that time.
    float PeakScale(const SceneObject& a_object, double a_seconds) {
        float peak = 0;
        // The condition never becomes true, so the engine runs for the whole time and the scale is
        // sampled along the way.
        m_engine.AdvanceUntil(
            [&] {
                peak = std::max(peak, a_object.LocalScale().x);
                return false;
            },
            a_seconds);
        return peak;
    }

    SceneObject& m_screen = BuildScreen();
};

TEST_F(PanelsTest, APopUpOpensAndClosesWhileTheGameIsPaused) {
    Time::SetScale(0);
    // Held as a Ref because the panel deletes itself on closing, and the test has to see that.
    const Ref<PopupPanel> popup = BuildPopup(true);
    std::string calls;
    popup->InitCloseCallbacksInUIManager([&](IPanel&) { calls += "start "; },
                                         [&](IPanel&, bool a_deleted) { calls += a_deleted ? "deleted" : "kept"; });
    const SceneObject& window = *popup->Object().Find("Window");
    popup->Show();
    // The window grows past its full size before it settles, so its peak lies above 1.
    EXPECT_GT(PeakScale(window, 0.6), 1.1f);
    EXPECT_FALSE(popup->IsShowing());
    EXPECT_FLOAT_EQ(popup->Object().GetInChildren<Image>()->Alpha(), 0.82f);

    Tap(*window.Find("Close"));
    m_engine.Advance(0.5);
    // Closing shrinks x and y only. The window is gone by 0.5 s, but the panel is deleted, and the
    // second callback run, only after a further wait.
    EXPECT_EQ(window.LocalScale(), (Vec3{0, 0, 1}));
    EXPECT_EQ(calls, "start ");
    m_engine.Advance(0.2);
    EXPECT_FALSE(popup);
    EXPECT_EQ(calls, "start deleted");
}

// The parts go by the names of the dialog's template, and each may be missing.
TEST_F(PanelsTest, APopUpFindsItsPartsByNameAndClosesWithoutABackground) {
    for (const bool background : {true, false}) {
        SCOPED_TRACE(background);
        // The panel's fields are left empty here, so the parts can be found only by the names of
        // the children. The background's JSON brings its own comma, as the window follows it in
        // the list.
        const Ref<PopupPanel> popup = Build<PopupPanel>(
            fmt::format(R"({{"active": false, "rect": {{"anchor": "stretch"}},
            "PopupPanel": {{}}, "children": [{}
            {{"name": "Window", "rect": {{"size": 600}}, "children": [{{"name": "Inner", "rect": {{"anchor": "stretch"}},
                "CanvasGroup": {{}}, "children": [{{"name": "CloseButton", "rect": {{"size": 200}}, "Button": {{}}}}]}}]}}]}})",
                        background ? R"({"name": "Background", "rect": {"anchor": "stretch"}, "Image": {}},)" : ""),
            &m_screen);
        const CanvasGroup& inner = *popup->Object().Find("Inner")->Get<CanvasGroup>();
        popup->Show();
        // The group lets no touches in until the entrance is over.
        EXPECT_FALSE(inner.BlocksTouches());
        m_engine.Advance(0.6);
        EXPECT_TRUE(inner.BlocksTouches());

        Tap(*popup->Object().Find("CloseButton"));
        EXPECT_TRUE(popup->IsClosing());
        m_engine.Advance(0.5);
        // The window shrinks with or without a background, so the closing does not hang on the
        // background's fade.
        EXPECT_EQ(popup->Object().Find("Window")->LocalScale(), (Vec3{0, 0, 1}));
        m_engine.Advance(0.2);
        EXPECT_FALSE(popup);
    }
}

TEST_F(PanelsTest, AFullScreenWindowWithoutAGroupStillShowsAndCloses) {
    auto& panel = Build<BigPanel>(R"({"BigPanel": {}})", &m_screen);
    panel.Show();
    m_engine.Advance(0.5);
    // With no canvas group there is nothing to fade, yet both phases must still end, or the panel
    // would stay in a half-open state.
    EXPECT_FALSE(panel.IsShowing());
    panel.Close();
    m_engine.Advance(0.5);
    EXPECT_FALSE(panel.IsClosing());
    EXPECT_FALSE(panel.IsShown());
}

TEST_F(PanelsTest, AnEnteringPopUpTakesNoTapsAndDropsAClose) {
    PopupPanel& popup = BuildPopup(true);
    int clicks = 0;
    popup.Show();
    popup.Object().GetInChildren<Button>()->e_onClick.Subscribe(m_listener, [&] { ++clicks; });
    Tap(*popup.Object().Find("Close"));
    // A Close during the entrance is dropped, not put off: once the entrance is over the panel is
    // shown and not closing.
    popup.Close();
    m_engine.Advance(0.55);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(popup.IsClosing());
    EXPECT_TRUE(popup.IsShown());
}

TEST_F(PanelsTest, AKeptPopUpIsOnlyHiddenAndEntersAgain) {
    PopupPanel& popup = BuildPopup(false);
    // The second round catches state left over from the first, such as a window still at scale
    // zero or a flag that blocks another Show.
    for (int round = 0; round < 2; ++round) {
        popup.Show();
        m_engine.Advance(0.6);
        EXPECT_EQ(popup.Object().Find("Window")->LocalScale(), Vec3{1});
        popup.Close();
        m_engine.Advance(0.7);
        EXPECT_FALSE(popup.Object().IsActive());
    }
}

TEST_F(PanelsTest, AFullScreenWindowFadesOnGameTimeAndStaysWhenClosed) {
    auto& panel = Build<BigPanel>(R"({"CanvasGroup": {}, "BigPanel": {"CGroup": "."}})", &m_screen);
    const CanvasGroup& group = *panel.Object().Get<CanvasGroup>();
    Time::SetScale(0);
    panel.Show();
    m_engine.Advance(1);
    // A full second passes with the game paused and the fade has not ended; it needs game time to
    // go on.
    EXPECT_TRUE(panel.IsShowing());
    Time::SetScale(1);
    m_engine.Advance(0.5);
    EXPECT_TRUE(group.BlocksTouches());

    panel.Close();
    m_engine.Advance(0.5);
    EXPECT_FALSE(panel.IsShown());
    // The object stays active after closing, so the zero alpha and the blocked touches are what
    // keep it out of the way.
    EXPECT_TRUE(panel.Object().IsActive());
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.BlocksTouches());
}

TEST_F(PanelsTest, AButtonsHandlerHearsEachClickOnceAndOnlyWhileEnabled) {
    auto& handler = Build<UIButtonClick>(R"({"rect": {"size": 200}, "Button": {}, "UIButtonClick": {}})", &m_screen);
    // The base handler only logs a warning, which serves here as the sign of a call. Two taps
    // leave one warning, that of the enabled round.
    for (const bool enabled : {false, true}) {
        handler.SetEnabled(enabled);
        Tap(handler);
    }
    EXPECT_THAT(m_engine.Warnings(), ElementsAre("Implement method in inherited scripts..."));
}

TEST_F(PanelsTest, AButtonAlwaysComesBackToRestButOvershootsOnlyOnARealRelease) {
    // Each case gives the highest scale expected after the release: 2.06 is 3% above rest, and 2
    // means no overshoot.
    struct Case {
        bool overshoots;
        bool leaves;
        float peak;
    };
    for (const Case& test : {Case{true, false, 2.06f}, {true, true, 2}, {false, false, 2}}) {
        SceneObject& button = BuildButton(test.overshoots);
        // A finger that leaves lets go at (5, 5), off the button, which therefore is not a click.
        const Vec2 end = test.leaves ? Vec2{5} : ScreenPointOf(button);
        m_engine.Press(ScreenPointOf(button));
        m_engine.Advance(0.25);
        // Pressed, the button shrinks to 95% of its rest: 2 * 0.95 = 1.9.
        EXPECT_FLOAT_EQ(button.LocalScale().x, 1.9f);
        m_engine.MoveTo(end);
        m_engine.Release(end);
        EXPECT_NEAR(PeakScale(button, 0.4), test.peak, 0.005);
        EXPECT_EQ(button.LocalScale(), Vec3{2});
        // Removed at once so that the next case's button does not lie under this one.
        button.DestroyNow();
    }
}

TEST_F(PanelsTest, AnElementMovesRatherThanScalesAndAShowCutsAHideShort) {
    auto& element = Build<UIShowHideElement>(R"({"active": false, "rect": {}, "UIShowHideElement":
        {"bMove": true, "HiddenPosition": [0, 300], "ShownPosition": [0, 20], "bScale": true, "ShownScale": 3}})",
                                             &m_screen);
    const SceneObject& object = element;
    element.Show(true);
    // The entrance starts from the hidden position, not from where the object was built.
    EXPECT_EQ(object.AnchoredPosition().y, 300);
    element.Hide(true);
    m_engine.Advance(0.2);
    element.Show(false);
    m_engine.Advance(0.4);
    // The hide was cut short, so its ending must not come later and switch the object off.
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(object.AnchoredPosition().y, 20);
    // Both bMove and bScale are set, and moving wins: ShownScale is not applied.
    EXPECT_EQ(object.LocalScale(), Vec3{1});
    element.Hide(false);
    m_engine.Advance(0.4);
    EXPECT_FALSE(object.IsActive());
}

}  // namespace
}  // namespace Tavrik
