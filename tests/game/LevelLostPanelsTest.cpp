/*
 * Checks the ways out of a lost or abandoned level: playing on for coins or an advert, giving up,
 * leaving through the pause menu, refilling lives and the dead-end panels. Each test boots with
 * chosen lives, coins, boosts or record fields, brings up the panel in question, taps its buttons
 * and compares what the player owns before and after. The fixture's helpers walk the longer routes
 * between lobby and level, and they expect to be called from the right one of the two. Adverts are
 * either watched or skipped, because the reward depends on which it was.
 */
#include "game/Scripts/Gameplay/Boosts/BoostsController.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/UIPanels/UIExitSurePanel.h"
#include "game/Scripts/UI/UIPanels/UIOutOfLivesPanel.h"
#include "game/Scripts/UI/UIPanels/UIRewardPanel.h"
#include "game/Scripts/UI/UIPanels/UIShopPanel.h"
#include "game/Scripts/UI/UIPanels/UIUnableToClear.h"
#include "tests/game/LevelPanelTest.h"
#include "tests/support/ScriptedMediation.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;

/// After the tutorial, and before the interstitials.
constexpr int kQuietLevel = 9;

class LevelLostPanels : public LevelPanelTest {
protected:
    // Expects a continue to leave two minutes on the clock: 120 less the second advanced here and
    // a little more gives 118, give or take 1. Playing the level to a win then shows that the
    // board really works again, not just the timer.
    void ExpectPlayToGoOnWithTwoMinutes() {
        game->Advance(1);
        EXPECT_FALSE(IsOpen<UIGameOverPanel>());
        EXPECT_NEAR(Mode().GetGameUI().GameTimer().Seconds(), 118, 1);
        EXPECT_EQ(BoardPlayer{*game}.PlayLevel(), BoardPlayer::EOutcome::Won);
    }

    void AskToLeave() {
        game->TapWhenReady("PauseButton");
        game->TapWhenReady("QuitButton");
        ASSERT_TRUE(game->WaitForPanel<UIExitSurePanel>());
    }

    /// From the lobby to the out-of-lives panel.
    void LeaveUntilOutOfLives() {
        // Enters and leaves the level once for each life owned, so 5 lives make five rounds and 1
        // life makes one. With none left, the play button brings up the out-of-lives panel in
        // place of the start panel.
        for (int lives = Owned("LIFE"); lives > 0; --lives) {
            OpenStartPanel();
            game->Tap("StartButton");
            WaitForScene();
            AskToLeave();
            TapImpatiently("LeaveButton");
            WatchAnyInterstitial();
            WaitForScene();
            ASSERT_FALSE(IsInLevel());
            ASSERT_EQ(Owned("LIFE"), lives - 1);
        }
        game->Tap("PlayButton");
        ASSERT_TRUE(game->WaitForPanel<UIOutOfLivesPanel>());
    }

    void OpenDeadEnd() {
        // The panel is opened by a task and filled by a separate call to Show, which has to wait
        // until the panel exists. It gets the boosts the player has at that moment, so opening it
        // again after using one gives another result.
        Ui().StartTask(Ui().ShowPanel<UIUnableToClear>(false));
        game->WaitForPanel<UIUnableToClear>()->Show(*Player().GetItems("Boost"));
    }
};

TEST_F(LevelLostPanels, APlayerWhoCannotPayBuysCoinsInTheShopAndPlaysOn) {
    // 499 coins are not enough for the continue, so the tap on it leads to the shop.
    BootIntoLevel({.level = kQuietLevel, .items = {Resource("SOFT", 499), Resource("HARD", 10)}});
    RunOutOfTime();
    EXPECT_EQ(game->TextOf("UIGameOverPanel/Title"), "Time's up!");
    game->Tap("PlayOnButton");
    ASSERT_TRUE(game->WaitForPanel<UIShopPanel>());

    game->Tap("SOFT_2/BuyButton");
    ASSERT_TRUE(game->WaitForPanel<UIRewardPanel>());
    // The reward lies over the shop and the shop over the lost level, so they are closed in that
    // order before the continue can be tapped again.
    game->TapWhenReady("UIRewardPanel/CloseButton");
    game->TapWhenReady("UIShopPanel/CloseButton");
    EXPECT_EQ(game->TextOf("Purse"), "1.0K");

    TapImpatiently("PlayOnButton");
    EXPECT_EQ(Owned("SOFT"), 599);
    ExpectPlayToGoOnWithTwoMinutes();
}

TEST_F(LevelLostPanels, OnlyAWatchedAdvertLetsPlayGoOn) {
    BootIntoLevel({.level = kQuietLevel});
    RunOutOfTime();
    game->Tap("PlayOnAdButton");
    SkipAdvert();
    // A skipped advert must leave the level timed out, with the offer still there for the second
    // try.
    EXPECT_TRUE(Mode().IsTimedOut());

    game->Advance(5);
    TapImpatiently("PlayOnAdButton");
    WatchAdvert("add_more_time");
    ExpectPlayToGoOnWithTwoMinutes();
}

TEST_F(LevelLostPanels, ClosingFirstShowsTheLossesEvenToATapTooManyAndThenCostsOneLifeAndTheStreak) {
    // The two levels differ in the advert: the quiet one returns to the lobby directly, the
    // ordinary one shows an interstitial first.
    for (const int level : {kQuietLevel, kOrdinaryLevel}) {
        SCOPED_TRACE(level);
        BootIntoLevel({.level = level, .editRecord = [](UserData& o_record) { o_record.winStreak = 1; }});
        RunOutOfTime();
        // The first close swaps the offer for the list of losses and stays in the level. Nothing
        // is charged yet, which is why all 5 lives are still expected below.
        TapImpatiently("CloseButton");
        game->Advance(1);
        ASSERT_TRUE(IsInLevel());
        EXPECT_FALSE(game->Find("Offer"));
        EXPECT_EQ(game->TextOf("LostLives"), "-1");
        EXPECT_EQ(game->TextOf("LostStars"), fmt::format("-{}", Mode().XPItem().amount));
        EXPECT_FALSE(game->Find("LostSpecial"));
        EXPECT_EQ(Owned("LIFE"), 5);

        TapImpatiently("CloseButton");
        if (level == kOrdinaryLevel) WatchAdvert("inter");
        WaitForScene();
        EXPECT_FALSE(IsInLevel());
        EXPECT_EQ(Owned("LIFE"), 4);
        EXPECT_EQ(Record().winStreak, 0);
        // The lost level had stopped time. It must run again in the lobby.
        EXPECT_EQ(Time::Scale(), 1);
    }
}

TEST_F(LevelLostPanels, LeavingCostsNoLifeWhileInfiniteLivesRun) {
    BootIntoLevel({.level = kQuietLevel, .editRecord = [](UserData& o_record) { o_record.timeUntilInfLives = 600; }});
    AskToLeave();
    // The panel still lists lives, but with a loss of zero. Nothing was scored, so no stars are
    // listed.
    EXPECT_EQ(game->TextOf("LostLives"), "-0");
    EXPECT_FALSE(game->Find("LostStars"));
    game->Tap("LeaveButton");
    WaitForScene();
    EXPECT_FALSE(IsInLevel());
    EXPECT_EQ(Owned("LIFE"), 5);
}

TEST_F(LevelLostPanels, LivesThatAreLostByLeavingComeBackByTimeByPriceAndByAdvert) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("SOFT", 1199)}});
    // A fatal assertion inside a helper leaves only that helper. The wrapper stops the test as
    // well, so that it does not go on from the wrong screen.
    ASSERT_NO_FATAL_FAILURE(LeaveUntilOutOfLives());
    ASSERT_TRUE(game->AdvanceUntil([] { return Owned("LIFE") == 1; }, 300));

    ASSERT_NO_FATAL_FAILURE(LeaveUntilOutOfLives());
    TapImpatiently("RefillButton");
    EXPECT_EQ(Owned("LIFE"), 5);
    // 1199 - 599 = 600, the price of one refill. What remains is one coin short of another.
    EXPECT_EQ(Owned("SOFT"), 599);

    ASSERT_NO_FATAL_FAILURE(LeaveUntilOutOfLives());
    // With 599 coins this refill cannot be paid and must give no lives, which leaves the advert as
    // the way out.
    game->Tap("RefillButton");
    EXPECT_EQ(Owned("LIFE"), 0);
    TapImpatiently("RefillAdButton");
    WatchAdvert("add_lives");
    game->Advance(1);
    EXPECT_EQ(Owned("LIFE"), 5);
    EXPECT_EQ(Owned("SOFT"), 599);
    OpenStartPanel();
}

TEST_F(LevelLostPanels, OnlyAWatchedAdvertRefillsTheLives) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("LIFE", 0)}});
    game->Tap("PlayButton");
    game->TapWhenReady("RefillAdButton");
    SkipAdvert();
    EXPECT_EQ(Owned("LIFE"), 0);
    EXPECT_TRUE(IsOpen<UIOutOfLivesPanel>());

    TapImpatiently("RefillAdButton");
    WatchAdvert("add_lives");
    game->Advance(1);
    EXPECT_EQ(Owned("LIFE"), 5);
}

TEST_F(LevelLostPanels, ALifeThatComesBackClosesTheOutOfLivesWindowOverWhatOffersTheLevel) {
    for (const bool overStartPanel : {false, true}) {
        SCOPED_TRACE(overStartPanel);
        Boot({.level = kOrdinaryLevel,
              .items = {Resource("LIFE", overStartPanel ? 1 : 0)},
              .editRecord = [](UserData& o_record) { o_record.timeUntilHealthRestored = 5; }});
        if (overStartPanel) {
            OpenStartPanel();
            // The start panel needs a life to open, so the one life is taken away only afterwards.
            // The start button then meets an empty stock.
            Player().SetItem(Resource("LIFE", 0));
            game->Tap("StartButton");
        } else {
            game->Tap("PlayButton");
        }
        ASSERT_TRUE(game->WaitForPanel<UIOutOfLivesPanel>());
        ASSERT_TRUE(game->AdvanceUntil([] { return Owned("LIFE") == 1; }));
        game->Advance(1);
        EXPECT_FALSE(IsOpen<UIOutOfLivesPanel>());

        // In the other case the start panel is still open beneath the closed window and can be
        // used directly.
        if (!overStartPanel) OpenStartPanel();
        game->TapWhenReady("StartButton");
        WaitForScene();
        EXPECT_TRUE(IsInLevel());
    }
}

TEST_F(LevelLostPanels, TheNextLifeCountsDownInStepWithTheLobby) {
    Boot({.level = kOrdinaryLevel, .items = {Resource("LIFE", 0)}, .editRecord = [](UserData& o_record) {
              o_record.timeUntilHealthRestored = 200;
          }});
    // Out of step with the lives' own second.
    game->Advance(0.5);
    game->Tap("PlayButton");
    ASSERT_TRUE(game->WaitForPanel<UIOutOfLivesPanel>());
    // Compares both texts in every frame for 3 seconds, so a difference of a single frame at the
    // change of a second is caught.
    for (const double openedAt = Time::Now(); Time::Now() < openedAt + 3; game->Step()) {
        ASSERT_EQ(game->TextOf("NextLife"), game->TextOf("Lives/Amount"));
    }
    // 200 seconds are 03:20. After the half second, the opening of the panel and the 3 seconds of
    // the loop, the text stands in the 03:10s.
    EXPECT_THAT(*game->TextOf("NextLife"), testing::StartsWith("03:1"));
}

TEST_F(LevelLostPanels, WithNoAdvertToShowTheOtherOffersStillAnswer) {
    // Has to run before the boot, so that adverts loaded during the boot fail too.
    const auto failEveryLoad = [] { ScriptedMediation::Install().loadFails = [](Orvane::EAdType) { return true; }; };
    Boot({.level = kOrdinaryLevel, .items = {Resource("LIFE", 0)}, .beforeBoot = failEveryLoad});
    game->Tap("PlayButton");
    game->TapWhenReady("RefillAdButton");
    game->Advance(0.5);
    EXPECT_EQ(game->TextOf("Toasts"), "No video right now. Try again soon!");
    EXPECT_EQ(Owned("LIFE"), 0);

    game->Tap("RefillButton");
    EXPECT_EQ(Owned("LIFE"), 5);
}

TEST_F(LevelLostPanels, TheDeadEndHintPointsAtABoostInStockAndGoesWhenItIsUsed) {
    BootIntoLevel({.level = kQuietLevel, .items = {Boost("Hammer", 0), Boost("Shuffle", 1)}});
    OpenDeadEnd();
    const Vec3 shuffleButton = Mode().GetGameUI().GetBoostTransform("Shuffle");
    EXPECT_LT(glm::distance(game->Find("UIUnableToClear/Arrow")->Position(), shuffleButton), 0.01f);
    // Taps the place the arrow points at, so the button must be within reach while the panel is
    // open.
    game->Tap(game->ToScreen(shuffleButton));
    game->Advance(1);
    EXPECT_FALSE(IsOpen<UIUnableToClear>());

    OpenDeadEnd();
    // The shuffle was the last boost in stock, so there is nothing left to point at.
    EXPECT_FALSE(game->Find("UIUnableToClear/Arrow"));
    game->Tap("LeaveButton");
    EXPECT_TRUE(game->WaitForPanel<UIExitSurePanel>());
}

TEST_F(LevelLostPanels, GoingOnFromADeadEndBringsShufflesAndNoTime) {
    BootIntoLevel({.level = kQuietLevel});
    StartPlaying();
    // Puts the game into the state of a dead end by hand: paused, with the panel created but not
    // yet shown. The search has to include inactive objects, as the panel may stay inactive until
    // Show is called with the reason.
    Mode().PauseGame(true);
    Ui().StartTask(Ui().ShowPanel<UIGameOverPanel>(false));
    ASSERT_TRUE(game->AdvanceUntil([] { return Scenes::Find<UIGameOverPanel>(EInclude::Inactive); }));
    Scenes::Find<UIGameOverPanel>(EInclude::Inactive)->Show(EGameOverReason::DEADEND);

    TapImpatiently("PlayOnButton");
    EXPECT_EQ(Stock("Shuffle"), 800);
    // Fails if the continue does not undo the pause set above.
    EXPECT_EQ(Time::Scale(), 1);
    // 210 seconds read as 03:30. The two minutes given after a timeout would lift a clock that has
    // barely run well above that.
    EXPECT_LT(Mode().GetGameUI().GameTimer().Seconds(), 210);
}

}  // namespace
}  // namespace Testing
