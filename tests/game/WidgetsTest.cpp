/*
 * Tests single widgets, each with as little around it as it needs. The timer, the item view, the
 * price button and the box counter are built from a few lines of JSON in a bare TestEngine, where
 * a "." points a field at the widget's own object. Those that need the player's stock, the windows
 * or the toasts boot the whole game through GameTest. Time moves only when a test advances it, so
 * the labels can be compared at exact moments.
 */
#include "engine/render/Sprites.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentFitter.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/UI/GameUI/BoxUI.h"
#include "game/Scripts/UI/UIElements/UIButtonState.h"
#include "game/Scripts/UI/UIElements/UIItemView.h"
#include "game/Scripts/UI/UIElements/UIResourceView.h"
#include "game/Scripts/UI/UIElements/UIRewardItemView.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"
#include "game/Scripts/UI/UIPanels/UIRewardPanel.h"
#include "tests/game/GameTest.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using Tavrik::Item;
using testing::ElementsAre;

class TickingTimer : public testing::Test {
protected:
    void SetUp() override {
        timer.e_onTimerElapsed.Subscribe(timer, [this] { ++elapsed; });
    }

    // Advances first and reads afterwards; zero seconds reads the label as it stands.
    std::string ShownAfter(double a_seconds) {
        engine.Advance(a_seconds);
        return timer.Object().Get<Label>()->Text();
    }

    // Must stay above the timer, whose initialiser builds with it: members are initialised in the
    // order of their declaration.
    TestEngine engine;
    UITickingTimer& timer =
        *engine.Build(R"({"Label": {}, "UITickingTimer": {"m_timerText": "."}})").Get<UITickingTimer>();
    int elapsed = 0;
};

// The readings fall at 0.9, 1.9, 2.9 and 3.1 seconds, just before or after a change of second. The
// end is announced when 00:00 appears, not when 00:01 does.
TEST_F(TickingTimer, ShowsZeroWhenItsLastSecondEnds) {
    timer.ShowTimeAtStart(3, true);
    EXPECT_EQ(ShownAfter(0.9), "00:03");
    EXPECT_EQ(ShownAfter(1), "00:02");
    EXPECT_EQ(ShownAfter(1), "00:01");
    EXPECT_EQ(elapsed, 0);
    EXPECT_EQ(ShownAfter(0.2), "00:00");
    EXPECT_EQ(elapsed, 1);
    // Time that passes after the end must not announce it again.
    engine.Advance(2);
    EXPECT_EQ(elapsed, 1);

    // A start at zero is over at once, and still tells its listeners.
    timer.ShowTimeAtStart(0, true);
    EXPECT_EQ(ShownAfter(0), "00:00");
    EXPECT_EQ(elapsed, 2);
}

TEST_F(TickingTimer, GoesOnWithTheSecondThatAPauseStopped) {
    timer.ShowTimeAtStart(2, true);
    // 0.3 seconds of the first second are spent here. The 5 paused ones do not count, so the label
    // changes only when 0.7 more have passed: not yet after 0.6, but after another 0.2.
    engine.Advance(0.3);
    timer.Pause(true);
    EXPECT_EQ(ShownAfter(5), "00:02");
    timer.Pause(false);
    // Resuming twice must not set two countdowns going, which would make the time run at double
    // speed.
    timer.Pause(false);
    EXPECT_EQ(ShownAfter(0.6), "00:02");
    EXPECT_EQ(ShownAfter(0.2), "00:01");

    // Paused in the last second, it ends when the rest of that second has passed.
    engine.Advance(0.5);
    timer.Pause(true);
    timer.Pause(false);
    EXPECT_EQ(elapsed, 0);
    // Of the last second 0.6 had passed before the pause, so 0.3 more is not enough and a further
    // 0.2 is.
    EXPECT_EQ(ShownAfter(0.3), "00:01");
    EXPECT_EQ(ShownAfter(0.2), "00:00");
    EXPECT_EQ(elapsed, 1);
}

TEST_F(TickingTimer, CanBeGivenTimeByTheListenerOfItsEndAndStillBePaused) {
    // The new time is given from within the event itself, while the old countdown is just ending.
    // The pause that follows has to stop the new countdown: if it missed it, three seconds later
    // the label would no longer read 00:10.
    timer.e_onTimerElapsed.Subscribe(timer, [this] { timer.AddMoreTime(10, true); });
    timer.ShowTimeAtStart(0, true);
    timer.Pause(true);
    EXPECT_EQ(ShownAfter(3), "00:10");
}

TEST_F(TickingTimer, KeepsItsCadenceWhenTimeIsAddedOrCountedUp) {
    timer.ShowTimeAtStart(10, true);
    engine.Advance(0.5);
    timer.AddMoreTime(120, false);
    // 10 and 120 seconds make 130, which already shows as 02:09 here; 1.6 seconds later just one
    // more second has gone.
    EXPECT_EQ(ShownAfter(0), "02:09");
    EXPECT_EQ(ShownAfter(1.6), "02:08");

    timer.StartRoutine(timer.AddingCoroutine(60, 0.5f));
    // Halfway through the count-up about 30 of the 60 seconds have been added to 02:08, so only
    // the tens are compared. Once it is over, 128 and 60 make 188 seconds, less the one that
    // ticked away meanwhile: 03:07.
    EXPECT_THAT(ShownAfter(0.25), testing::StartsWith("02:3"));
    EXPECT_EQ(ShownAfter(0.4), "03:07");
}

TEST(ItemView, ShowsInfiniteLivesAsADurationAndOtherAmountsShortened) {
    TestEngine engine;
    SceneObject& object = engine.Build(R"({"Label": {}, "UIItemView": {"m_resAmount": "."}})");
    // Lives are given in seconds and cut down to whole units, so 3599 is 59 minutes and not an
    // hour. Other amounts get an x and a short form.
    const std::pair<Item, std::string> cases[]{
        {Boost("INF_LIFE", 7200), "2h"}, {Boost("INF_LIFE", 3599), "59 min"}, {Resource("SOFT", 2500), "x2.5K"}};
    for (const auto& [item, text] : cases) {
        object.Get<UIItemView>()->Init(&item, true);
        EXPECT_EQ(object.Get<Label>()->Text(), text);
    }
    // Without an item the view reports an error instead of reading through the null pointer.
    object.Get<UIItemView>()->Init(nullptr, true);
    EXPECT_THAT(engine.Errors(), ElementsAre("WRONG!"));
}

TEST(PriceButton, ShowsWhetherItIsOnAndWhetherThePlayerCanPay) {
    TestEngine engine;
    SceneObject& object = engine.Build(R"({"Image": {}, "Button": {}, "Label": {}, "UIButtonState": {
        "m_activeSprite": "UI[ButtonGreen]", "m_inactiveSprite": "UI[ButtonRed]", "m_priceText": "."}})");

    // The first flag switches the button and the second only colours the price, so a button that
    // is off can still show an affordable price.
    object.Get<UIButtonState>()->SwitchState(false, true);
    EXPECT_EQ(object.Get<Image>()->GetSprite(), Sprites::Find("UI[ButtonRed]"));
    EXPECT_FALSE(object.Get<Button>()->Interactable());
    EXPECT_EQ(object.Get<Label>()->GetColor(), QuelborStatics::SchemeColors::canBuy);

    // The other way round, too little money does not keep the button from being pressed.
    object.Get<UIButtonState>()->SwitchState(true, false);
    EXPECT_TRUE(object.Get<Button>()->Interactable());
    EXPECT_EQ(object.Get<Label>()->GetColor(), QuelborStatics::SchemeColors::cannotBuy);
}

TEST(BoxCounter, DividesItsBarByTheBallsThatItStartsWith) {
    TestEngine engine;
    SceneObject& object = engine.Build(R"({"Label": {}, "Slider": {"fill": "Fill"},
        "BoxUI": {"m_leftAmountText": ".", "m_leftAmountSlider": ".", "m_divider": "Divider"},
        "children": [{"name": "Fill"}, {"name": "Marks", "children": [{"name": "Divider", "active": false}]}]})");
    // Four balls make four parts with three marks between them, 59 apart and centred on zero. One
    // ball gone leaves 3 of 4, or 0.75 of the bar; the divisor stays the number at the start.
    object.Get<BoxUI>()->BeginPlay(4);
    object.Get<BoxUI>()->OnMoveForward();

    std::vector<float> marks;
    for (const auto& mark : object.Find("Marks")->Children()) {
        // The inactive Divider is the pattern for the marks and does not count as one.
        if (mark->IsActive()) marks.push_back(mark->LocalPosition().x);
    }
    EXPECT_THAT(marks, ElementsAre(-59, 0, 59));
    EXPECT_EQ(object.Get<Label>()->Text(), "3");
    EXPECT_EQ(object.Get<Slider>()->Value(), 0.75f);
}

using Widgets = GameTest;

TEST_F(Widgets, ACounterFollowsItsOwnResource) {
    Boot();
    SceneObject& counter =
        game->Build(R"({"extends": "Widgets/ResourceCounter", "UIResourceView": {"resourceUID": "XP"}})");
    UIResourceView& view = *counter.Get<UIResourceView>();
    view.BeginPlay();
    EXPECT_EQ(view.ResText()->Text(), "0");
    // Both resources arrive in one call; the 7 coins must not end up in the label that follows XP.
    Player().AddItem({Resource("XP", 1250), Resource("SOFT", 7)});
    EXPECT_EQ(view.ResText()->Text(), "1.2K");
}

TEST_F(Widgets, ACounterWithABarLetsOnlyTheBarFollow) {
    // The item holds 2 of at most 8, a quarter of the bar. Four more make 6 of 8, which the bar
    // reaches within 0.3 seconds while the label keeps its 2.
    Boot({.level = kOrdinaryLevel, .items = {Item{"Resource", "XP", 2, 8}}});
    SceneObject& counter = game->Build(R"({"Image": {}, "Label": {},
        "UIResourceView": {"resourceUID": "XP", "m_sliderImage": ".", "m_resourceText": "."}})");
    counter.Get<UIResourceView>()->BeginPlay();
    EXPECT_EQ(counter.Get<Image>()->FillAmount(), 0.25f);
    Player().AddItem(Resource("XP", 4));
    game->Advance(0.3);
    EXPECT_EQ(counter.Get<Image>()->FillAmount(), 0.75f);
    EXPECT_EQ(counter.Get<Label>()->Text(), "2");
}

TEST_F(Widgets, ARewardFlightWithoutItsBunchIsReportedAndRemoved) {
    Boot();
    // An empty template still instantiates but carries no component, which is the case that the
    // flight must survive.
    game->WriteAsset("Templates/UIResVFXBunch.json", "{}");
    // Naming the class in the call bypasses virtual dispatch, so SceneUI's own version runs
    // whichever scene's UI this is.
    Ui().StartTask(Ui().GetSceneUI().SceneUI::AnimateLevelProgressReward(Resource("SOFT", 5), Ui().Object()));
    game->Advance(0.2);
    // Taking the errors also clears them away; one left in the log would fail the test.
    EXPECT_THAT(TakeErrors(), ElementsAre("Something went wrong here! Please fix it!"));
    EXPECT_EQ(game->Find("UIResVFXBunch"), nullptr);
}

TEST_F(Widgets, AToastShowsTheLocalisedTextAndItsExtra) {
    Boot();
    Ui().ShowPopupMessage("SID_LEVEL", "5");
    game->Advance(1);
    EXPECT_EQ(game->TextOf("Toast"), "Level 5");
    game->Advance(1);
    EXPECT_EQ(game->Find("Toast"), nullptr);
}

TEST_F(Widgets, TheRewardWindowShowsItsItemsAndClosesWhileTheGameIsPaused) {
    Boot();
    // With the time scale at zero, whatever the window animates has to run on unscaled time, or it
    // would never get as far as its close button.
    Time::SetScale(0);
    // The amounts sit on the edges between icons: 10000 still gets the fourth, while a single coin
    // more gets the fifth.
    Ui().OpenRewardPanel({Resource("SOFT", 1999), Resource("SOFT", 10000), Resource("SOFT", 10001), Boost("Wand", 2),
                          Item{"Hat", "BR", 1}});
    game->Advance(0.9);
    EXPECT_EQ(game->Find("UIRewardPanel/CloseButton"), nullptr);
    game->Advance(1);

    const std::array icons{"ShopAtlas[T_Shop_SOFT_3]", "ShopAtlas[T_Shop_SOFT_4]", "ShopAtlas[T_Shop_SOFT_5]",
                           "UI/BoostIcons[T_Boost_Wand]", "Hats_0[BR_LVL1]"};
    const std::vector<UIRewardItemView*> views = Scenes::FindAll<UIRewardItemView>();
    ASSERT_EQ(views.size(), icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        std::vector<Image*> images;
        views[i]->Object().CollectInChildren(images);
        // The icon is the last image in each view, and the views come in the order of the items.
        EXPECT_EQ(images.back()->GetSprite(), Sprites::Find(icons[i])) << icons[i];
        EXPECT_EQ(views[i]->Object().LocalScale(), Vec3{1});
    }
    // The lower edge of the last item lies above the top of the button, so five items do not run
    // into it.
    EXPECT_GT(views.back()->Object().WorldRect().min.y, game->Find("UIRewardPanel/CloseButton")->WorldRect().max.y);
    // The window only shows what it is given; granting the items is not its task.
    EXPECT_EQ(Stock("Wand"), 0);

    EXPECT_TRUE(game->Tap("UIRewardPanel/CloseButton"));
    // Inactive windows are searched too, so hiding the window would not be enough.
    EXPECT_TRUE(game->AdvanceUntil([] { return !Scenes::Find<UIRewardPanel>(EInclude::Inactive); }));
}

TEST_F(Widgets, AWindowIsClosedByItsTypeAndOneThatIsMissingOrBrokenIsReported) {
    Boot();
    Ui().ClosePanel<UIRewardPanel>();
    EXPECT_THAT(game->Warnings(), testing::Contains("Can not close panel type of Quelbor::UIRewardPanel"));

    Ui().OpenRewardPanel({Boost("Wand", 1)});
    const UIRewardPanel* panel = game->WaitForPanel<UIRewardPanel>();
    ASSERT_NE(panel, nullptr);
    Ui().ClosePanel<UIRewardPanel>();
    // Closing takes time, so the panel still exists here and can be asked.
    EXPECT_TRUE(panel->IsClosing());

    game->WriteAsset("Templates/UIPanels/PopupPanel.json", "{}");
    Ui().OpenPanel<Tavrik::PopupPanel>();
    game->Advance(1);
    EXPECT_THAT(TakeErrors(), ElementsAre("UIPanels/PopupPanel.prefab has no window component"));
    // By now the reward window has gone, and the broken one has not been left behind in the
    // container.
    EXPECT_EQ(game->Find("Panels")->ChildCount(), 0);
}

}  // namespace
}  // namespace Testing
