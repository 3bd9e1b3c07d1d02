/*
 * Checks what lies over the game's screen: the loading overlay, toasts, the safe area and the
 * bunch of icons that flies to a counter. Each test builds its element from JSON under a shared
 * screen, starts it and advances the engine to just before or after a moment of interest. Several
 * set the time scale to zero, since these animations must run while the game is paused. Callbacks
 * add to one counter, so a missed or doubled call shows in the total.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/UI/GeneralHelpers/UISafeArea.h"
#include "toolkit/Scripts/UI/UILoaderBetween.h"
#include "toolkit/Scripts/UI/UIPopUps.h"
#include "toolkit/Scripts/UI/UIResVFX/UIResVFXBunchAsync.h"

namespace Tavrik {
namespace {

using namespace Engine;

class OverlaysTest : public ToolkitTest {
protected:
    // Begins inactive and transparent; its touchable image is what keeps taps from the things
    // below.
    SceneObject& BuildOverlay() {
        return m_engine.Build(R"({"active": false, "rect": {"anchor": "stretch"}, "Image": {"touchable": true},
                                  "CanvasGroup": {"alpha": 0}, "UILoaderBetween": {}})",
                              &m_screen);
    }

    SceneObject& Launch(std::optional<Item> a_item, SceneObject& a_counter) {
        m_engine.WriteAsset("Sprites/index.json", "{}");
        // The icons ignore the time scale because the flight is also tested with the game paused.
        WriteTemplate("Icon", R"({"rect": {"size": 60}, "Image": {}, "UIResVFXAsync": {"m_ignoreTimeScale": true}})");
        auto& bunch =
            Build<UIResVFXBunchAsync>(R"({"UIResVFXBunchAsync": {"ResVFXAsyncAssetPath": "Icon"}})", &m_screen);
        // The bunch runs its own task, and the counter is passed by reference and may be destroyed
        // before the icons arrive.
        bunch.StartTask(bunch.Init(std::move(a_item), "Res[XP]", a_counter, Vec3{0}));
        return bunch;
    }

    SceneObject& m_screen = BuildScreen();
    int m_calls = 0;
    const UILoaderBetween::Callback m_count = [this] { ++m_calls; };
};

TEST_F(OverlaysTest, TheOverlayTakesTouchesAtOnceAndCallsBackWhenItCoversTheScreen) {
    const SceneObject& overlay = BuildOverlay();
    auto& button = Build<Button>(R"({"rect": {"size": 200}, "Button": {}})", &m_screen);
    // The button shares the overlay's callback, so a tap that got through the overlay would show
    // up as an extra call.
    button.e_onClick.Subscribe(m_listener, m_count);

    UILoaderBetween::Show(m_count);
    Tap(button);
    m_engine.Advance(0.4);
    EXPECT_EQ(m_calls, 0);
    m_engine.Advance(0.1);
    EXPECT_EQ(m_calls, 1);
    EXPECT_EQ(overlay.Get<CanvasGroup>()->Alpha(), 1);

    UILoaderBetween::Hide([&] { m_calls += overlay.IsActive() ? 0 : 1; });
    m_engine.Advance(0.55);
    Tap(button);
    // One call from the show, one from the hide, counted only if the overlay is already inactive
    // by then, and one from the tap, which now reaches the button.
    EXPECT_EQ(m_calls, 3);
}

TEST_F(OverlaysTest, AShowThatOvertakesAHideStillCoversAndCallsBackEvenWhilePaused) {
    const SceneObject& overlay = BuildOverlay();
    Time::SetScale(0);
    UILoaderBetween::Hide(m_count);
    m_engine.Advance(0.3);
    UILoaderBetween::Show(m_count);
    m_engine.Advance(0.55);
    // Both callbacks run, that of the overtaken hide included: code that waits on one is not left
    // hanging.
    EXPECT_EQ(m_calls, 2);
    EXPECT_TRUE(overlay.IsActive());
}

TEST_F(OverlaysTest, WithoutAnOverlayTheStepStillRuns) {
    UILoaderBetween::ShowHide(m_count);
    // The callback runs within the call, with no frame in between, so a missing overlay cannot
    // stall the game.
    EXPECT_EQ(m_calls, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre("Unable to find UILoaderBetween object on the scene!"));
}

TEST_F(OverlaysTest, TheFourthToastReusesTheFirstOnTopWithANewTimer) {
    WriteTemplate("Toast", R"({"rect": {}, "Label": {}, "UIShowHideElement": {"bScale": true},
                               "UIPopupMessage": {"Description": ".", "SHE": "."}})");
    auto& toasts = Build<UIPopUps>(R"({"UIPopUps": {"InfoPanelRef": "Toast"}})", &m_screen);
    const auto shown = [&] {
        std::string texts;
        for (const Label* label : Scenes::FindAll<Label>()) texts += label->Text();
        return texts;
    };
    Time::SetScale(0);
    for (const char* text : {"a", "b", "c"}) toasts.ShowInfoPanel(text, 1);
    m_engine.Advance(0.8);
    toasts.ShowInfoPanel("d", 1);
    // At most three toasts show. The text d replaces a and comes last in the order, which draws it
    // on top.
    EXPECT_EQ(shown(), "bcd");
    m_engine.Advance(0.8);
    // At 1.6 s b and c have run out, while d, begun at 0.8 s, is still up. With the timer left
    // over from a it would be gone too.
    EXPECT_EQ(shown(), "d");
    m_engine.Advance(0.6);
    EXPECT_EQ(shown(), "");
}

TEST_F(OverlaysTest, TheSafeAreaFollowsTheScreenOnTheAxesThatConform) {
    const auto& both = Build<UISafeArea>(R"({"rect": {}, "UISafeArea": {}})", &m_screen);
    const auto& onlyX = Build<UISafeArea>(R"({"rect": {}, "UISafeArea": {"ConformY": false}})", &m_screen);
    EXPECT_EQ(both.Object().Anchors(), (Rect{{0, 0}, {1, 1}}));
    m_engine.Platform().SetSafeArea({{135, 120}, {540, 840}});
    m_engine.Step();
    // The screen is 540 by 960, so the corners become 135/540 = 0.25, 120/960 = 0.125, 540/540 = 1
    // and 840/960 = 0.875.
    EXPECT_EQ(both.Object().Anchors(), (Rect{{0.25f, 0.125f}, {1, 0.875f}}));
    EXPECT_EQ(onlyX.Object().Anchors(), (Rect{{0.25f, 0}, {1, 1}}));
    // The cutout is what lies above the safe area: 960 - 840 = 120.
    EXPECT_EQ(onlyX.TopCutoutArea(), 120);

    const Ref<SceneObject> withoutRect = m_engine.Build(R"({"name": "Bare", "UISafeArea": {}})");
    m_engine.Step();
    // Without a rect there is nothing to fit, so the component's object is removed and the error
    // names it.
    EXPECT_FALSE(withoutRect);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Bare")));
}

TEST_F(OverlaysTest, ABunchFliesItsIconsToTheCounterAndLeavesNothingBehind) {
    SceneObject& counter = m_engine.Build(R"({"rect": {"position": [300, 800]}})", &m_screen);
    Time::SetScale(0);
    // Small amounts get an icon each, 40 is capped at 12, and no item at all gives 10.
    const std::pair<std::optional<Item>, int> cases[] = {{Item{.amount = 3}, 3}, {Item{.amount = 40}, 12}, {{}, 10}};
    for (const auto& [item, icons] : cases) {
        const Ref<SceneObject> bunch = Launch(item, counter);
        m_engine.Advance(0.5);
        EXPECT_EQ(bunch->ChildCount(), icons);
        const Ref<SceneObject> first = bunch->Child(0);
        EXPECT_TRUE(m_engine.AdvanceUntil(
            [&] { return !first || glm::distance(first->Position(), counter.Position()) < 0.3f; }));
        EXPECT_TRUE(first) << "it vanished on the way";
        m_engine.Advance(1.5);
        EXPECT_FALSE(bunch);
        // The counter may be scaled as icons land, but has to end at its normal size.
        EXPECT_EQ(counter.LocalScale(), Vec3{1});
    }
}

TEST_F(OverlaysTest, ABunchWhoseCounterIsGoneStillRemovesItself) {
    SceneObject& counter = SceneObject::Create("Counter");
    const Ref<SceneObject> bunch = Launch(Item{.amount = 2}, counter);
    counter.Destroy();
    m_engine.Advance(1.5);
    EXPECT_FALSE(bunch);
}

}  // namespace
}  // namespace Tavrik
