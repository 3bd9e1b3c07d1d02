/*
 * Boots the game into chosen levels and checks what the level display shows and does: the clock,
 * boost buttons, hints, combo bar, freeze, adverts and screen layout. The usual path is to boot
 * with a level and items, start playing, tap named buttons, advance game time by set amounts and
 * then read texts and objects back from the scene. The fixture's clock helpers measure by
 * advancing the game, so calling them spends game time and their place among the other steps
 * matters. The last test compares snapshots of the layout, taken as shares of the screen, between
 * windows of different sizes.
 */
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/Gameplay/DragControl.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Shelves/Shelf.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/GameUI/UIAdChainButton.h"
#include "game/Scripts/UI/GameUI/UIComboTimer.h"
#include "game/Scripts/UI/UIPanels/UIGameOverPanel.h"
#include "game/Scripts/UI/UIPanels/UIShopPanel.h"
#include "tests/game/GameTest.h"
#include "tests/harness/Board.h"
#include "tests/harness/BoardPlayer.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/UI/UIResVFX/UIResVFXAsync.h"
#include "toolkit/Scripts/UI/UIResVFX/UIResVFXBunchAsync.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;

// Compares the pairs that Pointwise hands over as tuples. The points are shares of the screen, so
// 1e-3 allows about half a pixel across a width of 540.
MATCHER(IsNear, "") {
    return glm::distance(std::get<0>(arg), std::get<1>(arg)) < 1e-3f;
}

class LevelDisplay : public GameTest {
protected:
    static GameUI& Display() { return Mode().GetGameUI(); }

    /// The game time at which the clock next shows another second.
    double TimeOfTheNextTick() {
        // The text is compared, not the timer's own value, so the result is the frame in which the
        // player sees a change. Running past the limit of 60 fails the test but still returns the
        // current time, since EXPECT does not leave the function.
        const std::optional<std::string> shown = GameDriver::TextOf("Timer");
        EXPECT_TRUE(game->AdvanceUntil([&] { return GameDriver::TextOf("Timer") != shown; }, 60));
        return Time::Now();
    }

    // Advances slightly more than a second, so that a running clock must pass a change of its
    // seconds wherever in the second it began. Each call therefore also moves the level on by 1.1
    // seconds.
    bool ClockRuns() {
        const std::optional<std::string> before = GameDriver::TextOf("Timer");
        game->Advance(1.1);
        return GameDriver::TextOf("Timer") != before;
    }
};

TEST_F(LevelDisplay, ShowsTheLevelAndItsTimeWhichRunsFromTheFirstDrop) {
    BootIntoLevel();
    EXPECT_EQ(game->TextOf("LevelText"), "Level 11");
    EXPECT_EQ(game->TextOf("Timer"), "03:30");
    EXPECT_EQ(game->Find("HardSky"), nullptr);
    // No ball has been dropped yet, so the time spent inside ClockRuns must leave the text as it
    // is.
    EXPECT_FALSE(ClockRuns());
    StartPlaying();
    EXPECT_TRUE(ClockRuns());

    BootIntoLevel({.level = 14});
    EXPECT_NE(game->Find("HardSky"), nullptr);
}

TEST_F(LevelDisplay, GivesWayToTheHandOnTheFirstLevelWhichIsUntimed) {
    // Empty braces are not the same as no argument: BootIntoLevel() gives the level labelled 11 in
    // the test above, while these options give the first level, which has no timer.
    BootIntoLevel({});
    EXPECT_EQ(game->Find("Timer"), nullptr);
    EXPECT_EQ(game->Find("HammerButton"), nullptr);
    EXPECT_NE(game->Find("PointerHand"), nullptr);
    // Starting the timer by hand must have no effect either, so the missing clock is more than a
    // hidden text.
    Display().StartGameTimer();
    EXPECT_FALSE(Display().GameTimer().IsTicking());
}

TEST_F(LevelDisplay, KeepsALockedBoostFromBeingUsedOrHintedAt) {
    // Three in stock rule out an empty stock as the reason why the tap and the hint do nothing.
    // Only the lock is left to explain it.
    BootIntoLevel({.level = 1, .items = {Boost("Shuffle", 3)}});
    EXPECT_EQ(game->TextOf("ShuffleButton"), "Lv 5");
    game->Tap(game->ToScreen(*game->Find("ShuffleButton")));
    EXPECT_EQ(Stock("Shuffle"), 3);
    Display().ShowHint(true);
    EXPECT_EQ(game->Find("Hint"), nullptr);
}

TEST_F(LevelDisplay, CountsTheStockOfABoostAndMarksAUsedUpOneAsOneNeverOwned) {
    BootIntoLevel();
    EXPECT_EQ(game->TextOf("FreezeButton"), "+");
    Player().AddItem(Boost("Freeze", 1));
    EXPECT_EQ(game->TextOf("FreezeButton"), "1");
    EXPECT_FALSE(game->Find("FreezeButton/BuyMark"));
    // Uses the last one. Button and mark must return to the state of a boost that was never owned.
    game->Tap("FreezeButton");
    EXPECT_EQ(game->TextOf("FreezeButton"), "+");
    EXPECT_TRUE(game->Find("FreezeButton/BuyMark"));
    // A tap on an empty boost must not take the stock below zero.
    game->Tap("FreezeButton");
    EXPECT_EQ(Stock("Freeze"), 0);
}

TEST_F(LevelDisplay, LendsEveryUnlockedBoostToALevelOpenedWithoutTheBoot) {
    // This test runs an engine of its own and loads the level scene directly, in place of
    // BootIntoLevel. The record has to be saved before the scene loads, or the level would start
    // without it.
    TestEngine engine;
    UserData record;
    record.level = kOrdinaryLevel;
    Tavrik::Persistence::SaveEncrypted("UserData", record);
    Scenes::Load(QuelborStatics::LevelScene());
    ASSERT_TRUE(engine.AdvanceUntil(&GameDriver::IsReady));
    EXPECT_EQ(GameDriver::TextOf("WandButton"), "10");
    // The button offers 10 while the player's own stock stays at 0, so the loan is never booked as
    // property.
    EXPECT_EQ(Stock("Wand"), 0);
}

TEST_F(LevelDisplay, TakesAChainOffOnlyForAnAdvertWatchedToItsEnd) {
    Boot();
    const LevelsConfig& levels = QuelborConfigs::GetLevelsConfig();
    const auto chains = std::ranges::find(levels.otherPrefabs, "Levels/Chains", &Template::Address);
    // Levels are counted through the tutorial prefabs first and then through the others, starting
    // from zero. With 10 tutorial prefabs and the chains at index 3 of the others, the level would
    // be 10 + 3 = 13.
    Record().level = static_cast<int>(std::ssize(levels.tutorialPrefabs) + (chains - levels.otherPrefabs.begin()));
    ASSERT_TRUE(game->EnterLevel());
    game->Advance(2);
    const Ref<UIAdChainButton> button = Scenes::Find<UIAdChainButton>();
    ASSERT_TRUE(button);
    const std::vector<Shelf*> shelves = Scenes::FindAll<Shelf>();
    // Picks the shelf that holds the button, since other shelves may be locked or open for reasons
    // of their own. The reference is kept so that the same shelf is asked after each advert.
    const Shelf& shelf =
        **std::ranges::find_if(shelves, [&](Shelf* a_one) { return button->Object().IsWithin(*a_one); });

    game->Tap(*button);
    SkipAdvert();
    // Gives a late unlocking time to show itself before the lock is checked.
    game->Advance(2);
    EXPECT_TRUE(shelf.IsLocked());

    game->Tap(*button);
    WatchAdvert("ad_chain");
    EXPECT_FALSE(shelf.IsLocked());
}

TEST_F(LevelDisplay, HintsAtTheFirstBoostInStock) {
    // The Hammer is out of stock and must be passed over. Wand and Freeze both have one, so the
    // order of the buttons decides for the Wand.
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Boost("Hammer", 0), Boost("Wand", 1), Boost("Freeze", 1)}});
    Display().ShowHint(true);
    EXPECT_EQ(game->TextOf("Hint"), "Paints up to 9 balls with the same flag");
    EXPECT_NEAR(game->Find("Hint/Tail")->Position().x, Display().GetBoostTransform("Wand").x, 0.01);
    Display().ShowHint(false);
    EXPECT_EQ(game->Find("Hint"), nullptr);
}

TEST_F(LevelDisplay, HintsAtABoostToAPlayerWhoWaitsAndStopsAtHisNextTapWhereverItFalls) {
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Boost("Hammer", 1), Boost("Freeze", 2)}});
    StartPlaying();
    ASSERT_TRUE(game->AdvanceUntil([&] { return game->Find("Hint") != nullptr; }, 30));
    EXPECT_NEAR(game->Find("Hint/Tail")->Position().x, Display().GetBoostTransform("Hammer").x, 0.01);

    // Another boost than the one hinted at.
    ASSERT_TRUE(game->Tap("FreezeButton"));
    EXPECT_EQ(game->Find("Hint"), nullptr);
    // Together with the next wait this brackets the delay: no hint 9 seconds after the tap, but
    // one within 2 more. A tap that failed to restart the wait would bring the hint back too
    // early.
    game->Advance(9);
    EXPECT_EQ(game->Find("Hint"), nullptr);
    EXPECT_TRUE(game->AdvanceUntil([&] { return game->Find("Hint") != nullptr; }, 2));
}

TEST_F(LevelDisplay, AFreezeStopsTheClockForItsSecondsAndASecondOneAddsItsOwn) {
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Boost("Freeze", 3)}});
    StartPlaying();
    const int seconds = QuelborConfigs::GetBoostData("Freeze")->amount;
    // Tapped half-way through a second, which the clock finishes once the freeze is over.
    double tickedAt = TimeOfTheNextTick();
    game->Advance(0.5);
    game->Tap("FreezeButton");
    // Half a second runs before the tap and the other half after the freeze. With a freeze of 10
    // seconds the next tick comes 0.5 + 10 + 0.5 = 11 seconds after the last.
    EXPECT_NEAR(TimeOfTheNextTick() - tickedAt, 1 + seconds, 0.05);

    tickedAt = TimeOfTheNextTick();
    game->Advance(0.5);
    game->Tap("FreezeButton");
    // The second freeze begins while half of the first is left. With 10 seconds each, the taps
    // fall at 0.5 and 5.5, the frost is checked at 15.5, the freeze ends at 20.5 and the clock
    // ticks at 21. A second freeze that merely replaced the first would end at 15.5.
    game->Advance(seconds / 2.0);
    game->Tap("FreezeButton");
    EXPECT_EQ(Stock("Freeze"), 0);
    game->Advance(seconds);
    EXPECT_NE(game->Find("Frost"), nullptr);
    EXPECT_NEAR(TimeOfTheNextTick() - tickedAt, 1 + 2 * seconds, 0.05) << "the second freeze was not added whole";
    EXPECT_EQ(game->Find("Frost"), nullptr);
}

TEST_F(LevelDisplay, DrainsTheComboBarAndShowsTheXpWhenTheStarsHaveLanded) {
    BootIntoLevel();
    UIComboTimer& bar = *Scenes::Find<UIComboTimer>();
    bar.RestartTimer(1, 1, 1);
    game->Advance(0.5);
    // Restarts the bar before its first second is over. The later checks count from here: after
    // 0.6 + 0.4 = 1 of its 2 seconds the slider stands at 0.5, and after 2.1 the combo text is
    // gone.
    bar.RestartTimer(2, 2, 4);
    Display().ShowUIResVFX(Resource("XP", 3), {100, -200, 0});
    game->Advance(0.6);
    // One flying effect for each of the 3 XP, and none has landed, so the count still reads 0.
    EXPECT_EQ(Scenes::FindAll<Tavrik::UIResVFXAsync>().size(), 3u);
    EXPECT_EQ(game->TextOf("ComboBar/Stars"), "0");
    game->Advance(0.4);
    EXPECT_EQ(game->TextOf("ComboBar/Stars"), "1");
    EXPECT_EQ(game->TextOf("ComboText"), "Combo x2");
    EXPECT_NEAR(bar.Object().GetInChildren<Slider>()->Value(), 0.5, 0.02);
    game->Advance(1.1);
    EXPECT_EQ(game->TextOf("ComboBar/Stars"), "4");
    EXPECT_EQ(game->TextOf("ComboText"), "");
    EXPECT_EQ(Scenes::Find<Tavrik::UIResVFXBunchAsync>(), nullptr);
}

TEST_F(LevelDisplay, StandsStillBehindTheShopAndTheProfileThatItOpensUntilTheyClose) {
    // A boost without stock opens the shop.
    for (const char* opener : {"HammerButton", "ProfileButton"}) {
        SCOPED_TRACE(opener);
        BootIntoLevel({.level = kOrdinaryLevel, .items = {Boost("Hammer", 0)}});
        // Scoring first sets the clock and a combo going, so that the open panel has something to
        // hold still.
        BoardPlayer{*game}.PlayUntilXP(1);
        const std::optional<std::string> combo = game->TextOf("ComboText");
        game->Tap(opener);
        // Longer than the combo lasts.
        game->Advance(40);
        EXPECT_FALSE(ClockRuns());
        EXPECT_EQ(game->TextOf("ComboText"), combo);
        EXPECT_EQ(Time::Scale(), 0);
        EXPECT_FALSE(Mode().GetDragControl().IsOn());

        game->Tap("CloseButton");
        EXPECT_TRUE(ClockRuns());
        EXPECT_TRUE(Mode().GetDragControl().IsOn());
    }
}

TEST_F(LevelDisplay, GoesOnAfterAContinueBoughtOverTheShopOnlyWhenTheShopCloses) {
    BootIntoLevel({.level = kOrdinaryLevel, .items = {Boost("Hammer", 0), Resource("SOFT", 1000)}});
    StartPlaying();
    game->Tap("HammerButton");
    ASSERT_TRUE(game->WaitForPanel<UIShopPanel>());
    // As when the time runs out in the frame in which the shop is asked for.
    Display().GameTimer().ShowTimeAtStart(0, true);
    ASSERT_TRUE(game->WaitForPanel<UIGameOverPanel>());
    game->Tap("PlayOnButton");
    game->Advance(1);
    EXPECT_FALSE(IsOpen<UIGameOverPanel>());
    // The continue has closed its own panel, but the shop beneath still holds the game. Resuming
    // here would let time run behind an open shop.
    EXPECT_FALSE(ClockRuns());

    game->Tap("UIShopPanel/CloseButton");
    EXPECT_TRUE(ClockRuns());
}

TEST_F(LevelDisplay, KeepsItsButtonsInsideTheSafeAreaAndAboveTheBanner) {
    for (const int height : {960, 1260}) {
        Launch({.level = kOrdinaryLevel, .device = {.screenSize = {540, height}}});
        const Rect safe{{0, 20}, {540, height - 60}};
        // Set between launch and entering the level, so the safe area is already in force when the
        // display is laid out.
        game->Platform().SetSafeArea(safe);
        ASSERT_TRUE(game->EnterLevel());
        game->Advance(2);
        for (const char* name : {"ProfileButton", "PauseButton", "HammerButton", "FreezeButton"}) {
            const SceneObject& button = *game->Find(name);
            const Rect place = button.WorldRect();
            EXPECT_EQ(game->Obstacle(button), "") << name;
            // The upper right corner is converted to screen coordinates for the safe area, while
            // the banner check below compares both rectangles in world coordinates.
            EXPECT_TRUE(safe.Contains(game->ToScreen(Vec3{place.max, 0}))) << name;
            EXPECT_GT(place.min.y, game->Find("Banner/Strip")->WorldRect().max.y) << name;
        }
    }
}

/// Where the board's slots and the display's buttons stand, in shares of the screen.
std::vector<Vec2> Picture() {
    // Dividing by the screen size makes windows comparable: (270, 480) on 540 by 960 becomes (0.5,
    // 0.5). The order of the points, slots first and then the named buttons, must stay fixed
    // because the pictures are compared point by point.
    const Vec2 screen = Screen::Size();
    std::vector<Vec2> shares;
    for (const Ref<Shelf>& shelf : Board::Shelves()) {
        for (int slot = 0; slot < std::ssize(shelf->ActivePickups()); ++slot) {
            shares.push_back(GameDriver::ToScreen(shelf->SlotPosition(slot)) / screen);
        }
    }
    for (const char* name : {"ProfileButton", "Timer", "PauseButton", "ComboBar", "HammerButton", "FreezeButton"}) {
        shares.push_back(GameDriver::ToScreen(*GameDriver::Find(name)) / screen);
    }
    return shares;
}

TEST_F(LevelDisplay, FollowsEveryChangeOfTheWindowAsIfTheLevelHadBegunInIt) {
    // A window of 420 by 1000 shows a picture of 420 by 980, with bars.
    const std::vector<IVec2> sizes{{450, 1000}, {420, 980}, {540, 1260}, {540, 960}};
    std::vector<std::vector<Vec2>> begunThere;
    // Records the expected picture for each size from a level that began in it. The single level
    // below is then resized through the same sizes in the same order, so index i matches in both
    // lists.
    for (const IVec2 size : sizes) {
        BootIntoLevel({.level = kOrdinaryLevel, .device = {.screenSize = size}});
        begunThere.push_back(Picture());
    }

    BootIntoLevel({.level = kOrdinaryLevel, .items = {Boost("Shuffle", 9)}});
    StartPlaying();
    for (size_t i = 0; i < sizes.size(); ++i) {
        // In the middle of the balls' flight, and in the very next frame.
        game->Tap("ShuffleButton");
        game->Advance(0.3);
        game->Platform().SetScreenSize(sizes[i]);
        game->Step();
        EXPECT_THAT(Picture(), testing::Pointwise(IsNear(), begunThere[i])) << sizes[i].x << " x " << sizes[i].y;
        // Lets the balls finish their flight before the next shuffle.
        game->Advance(3);
    }
}

}  // namespace
}  // namespace Testing
