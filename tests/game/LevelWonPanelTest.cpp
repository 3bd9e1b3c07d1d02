/*
 * Plays the end of a won level in a running game: the plain claim, the claim by advert with its
 * moving multiplier, the leaderboard, the chest and the rating prompt. Many tests start from
 * WinLastTutorialLevel, then tap buttons, let game time pass and compare the inventory with what
 * the labels and bars show. The stars of a win are already owned as XP before a claim, so a plain
 * claim must leave the amount alone and an advert raises it to the promised product. Chest
 * progress is the state that links the win, the rating prompt, the reward panel and a restart, and
 * several tests check at which of these steps it is spent.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "game/Scripts/UI/UIElements/UIMultiplierField.h"
#include "game/Scripts/UI/UIPanels/UIOutOfLivesPanel.h"
#include "game/Scripts/UI/UIPanels/UIRewardPanel.h"
#include "tests/game/LevelPanelTest.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/UI/Panels/UIRateUs.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;

// Tests that want the chest boot with one less, 14, so that the single win they play makes 15 and
// fills it.
constexpr int kWinsPerChest = 15;
// Winning this level brings the rating prompt, which would cover the other steps.
// WinLastTutorialLevel therefore boots one level lower, at 8.
constexpr int kFirstRatedLevel = 9;

// Reads the amount from the configuration, so the expectations follow a change of the reward. The
// chest must list a SOFT item, since the result of the search is dereferenced directly.
int CoinsInChest() {
    const std::vector<Tavrik::Item>& rewards = QuelborConfigs::GetLevelsConfig().chestRewards;
    return std::ranges::find(rewards, "SOFT", &Tavrik::Item::id)->amount;
}

class LevelWonPanel : public LevelPanelTest {
protected:
    /// The start panel follows it, and neither the rating prompt nor an interstitial comes in between.
    void WinLastTutorialLevel(int a_chestProgress = 0, int a_lives = 5) {
        // SOFT starts at zero so that, after the chest, the owned coins can be compared with
        // CoinsInChest() without remembering an earlier amount.
        BootIntoLevel(
            {.level = 8,
             .items = {Resource("CHEST_PROGRESS", a_chestProgress), Resource("SOFT", 0), Resource("LIFE", a_lives)}});
        game->TapWhenReady("TryButton");
        game->Advance(1);
        Win();
    }

    /// Presses the advert claim as the marker passes through the field and holds it a while, as a player who times
    /// the press does. Gives the multiplier shown at the release.
    int StopMarkerNear(float a_x) {
        // Held by reference, so each check below reads where the marker is at that moment. The
        // button's screen point is worked out beforehand, which lets the press follow the match
        // with no frame in between.
        const SceneObject& marker = *game->Find("Marker");
        const Vec2 button = game->ToScreen(*game->Find("ClaimAdButton"));
        // The match is a window and not a point, because the marker moves on by some distance in
        // each frame. For 123 it stops anywhere between 103 and 143, so a_x must lie at least 20
        // inside the field that is meant.
        EXPECT_TRUE(game->AdvanceUntil([&] { return std::abs(marker.LocalPosition().x - a_x) < 20; }));
        game->Press(button);
        const float pressedAt = marker.LocalPosition().x;
        game->Advance(0.4);
        game->Release(button);
        EXPECT_EQ(marker.LocalPosition().x, pressedAt) << "the marker ran on under the finger";
        // The label reads like "x5". Dropping its first character leaves the number.
        return std::stoi(game->TextOf("Factor")->substr(1));
    }
};

TEST_F(LevelWonPanel, ThePlainClaimComesLateAddsNothingAndOpensOneStartPanelThatCannotBeClosed) {
    WinLastTutorialLevel();
    const int stars = Mode().XPItem().amount;
    EXPECT_EQ(game->TextOf("StarsWon"), fmt::format("<sprite name=XP>{}", stars));
    EXPECT_NE(game->Obstacle(*game->Find("ClaimButton")), "");

    TapImpatiently("ClaimButton");
    const Slider& streak = *game->Find("WinStreak/Bar")->Get<Slider>();
    // One win of the three that fill the streak bar makes 1/3. Being below 0.2 here and at 1/3
    // after the wait shows that the bar grows there instead of starting at its end.
    EXPECT_LT(streak.Value(), 0.2f);
    game->Advance(1.5);
    EXPECT_FLOAT_EQ(streak.Value(), 1.0f / 3);
    EXPECT_EQ(Owned("XP"), stars);
    // A single child means that the repeated claim opened one start panel and that the finish
    // panel has left.
    EXPECT_EQ(game->Find("Panels")->ChildCount(), 1);
    EXPECT_FALSE(game->Find("CloseButton"));
}

TEST_F(LevelWonPanel, TheStartPanelOpensAlsoWhenTheClaimedPanelIsGoneAtOnce) {
    WinLastTutorialLevel();
    game->TapWhenReady("ClaimButton");
    // Removes the claimed panel before it can play its closing, so the start panel must not depend
    // on that object living on.
    game->Find("UILevelFinishPanel")->DestroyNow();
    EXPECT_TRUE(game->WaitForPanel<UIStartGamePanel>());
}

TEST_F(LevelWonPanel, ItsLeaderboardCountsTheLevelsStarsIntoThePlayersRow) {
    WinLastTutorialLevel();
    const SceneObject& rows = *game->Find("Rows");
    ASSERT_EQ(rows.ChildCount(), 9);
    // The player's row begins outside Rows, as the last child of the same parent, which is why
    // Rows counts 9 without it. It later moves into Rows as the same object, so the references to
    // it and to its label stay valid.
    const SceneObject& held = rows.Parent()->Child(rows.Parent()->ChildCount() - 1);
    const Label& points = *held.Find("Amount")->Get<Label>();
    EXPECT_EQ(points.Text(), "0");

    game->Advance(1.5);
    EXPECT_EQ(held.Parent(), &rows);
    EXPECT_EQ(points.Text(), std::to_string(Mode().XPItem().amount));
}

TEST_F(LevelWonPanel, AWonLevelCannotBePausedAndLeft) {
    BootIntoLevel({.level = 1});
    ASSERT_EQ(BoardPlayer{*game}.PlayLevel(), BoardPlayer::EOutcome::Won);
    // The tap falls between the winning move and the panel. It must neither delay the panel nor
    // leave the pause window's QuitButton behind.
    game->Tap("PauseButton");
    EXPECT_TRUE(game->WaitForPanel<UILevelFinishPanel>());
    EXPECT_FALSE(game->Find("QuitButton"));
}

// As the pause button is refused, so that no window under the panels carries a stopped clock into the next level.
TEST_F(LevelWonPanel, IsNotHeldUpByAProfileOpenedInTheMomentBeforeIt) {
    BootIntoLevel({.level = 1});
    ASSERT_EQ(BoardPlayer{*game}.PlayLevel(), BoardPlayer::EOutcome::Won);
    game->Tap("ProfileButton");
    EXPECT_TRUE(game->WaitForPanel<UILevelFinishPanel>());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(LevelWonPanel, ItsStartPanelLeadsToTheLobbyForNothingAlsoWithNoLifeLeft) {
    for (const int lives : {1, 0}) {
        SCOPED_TRACE(lives);
        WinLastTutorialLevel(0, lives);
        game->TapWhenReady("ClaimButton");
        ASSERT_TRUE(game->WaitForPanel<UIStartGamePanel>());
        // With no life left StartButton opens the out-of-lives panel on top, and that one has to
        // be closed before LobbyButton can be reached. With one life the loop goes to the lobby
        // directly.
        if (lives == 0) {
            game->Tap("StartButton");
            ASSERT_TRUE(game->WaitForPanel<UIOutOfLivesPanel>());
            game->Tap("UIOutOfLivesPanel/CloseButton");
        }

        TapImpatiently("LobbyButton");
        WaitForScene();
        EXPECT_FALSE(IsInLevel());
        // Going to the lobby from here is not leaving a running level, so it costs neither a life
        // nor the streak of 1 that the win has just made.
        EXPECT_EQ(Owned("LIFE"), lives);
        EXPECT_EQ(Record().winStreak, 1);
        EXPECT_EQ(Record().level, 9);
    }
}

TEST_F(LevelWonPanel, TheAdvertClaimPaysWhatTheLabelShowedAtThePress) {
    // Positions along the bar with the factor expected there. They lie on both sides of the
    // middle, and the factor falls from 5 at the centre to 2 at 292.
    for (const auto [x, multiplier] : {std::pair{0, 5}, {-55, 4}, {123, 3}, {292, 2}}) {
        SCOPED_TRACE(x);
        WinLastTutorialLevel();
        // Already includes the stars of the win. With 10 stars and x5 the total must end at 50, so
        // the advert adds 40 and not another 50.
        const int stars = Owned("XP");
        ASSERT_GT(stars, 0);
        EXPECT_EQ(StopMarkerNear(static_cast<float>(x)), multiplier);
        EXPECT_EQ(game->TextOf("PromisedStars"), std::to_string(multiplier * stars));

        WatchAdvert("claim_xp");
        ASSERT_TRUE(game->WaitForPanel<UIStartGamePanel>());
        EXPECT_EQ(Owned("XP"), multiplier * stars);
    }
}

// The bar says each factor once: a field shows its own, and the marker reads it from the field it points at.
TEST_F(LevelWonPanel, TheMarkerTakesItsFactorsFromTheFieldsOfItsBar) {
    WinLastTutorialLevel();
    std::vector<UIMultiplierField*> fields;
    game->Find("Marker")->Parent()->CollectInChildren(fields);
    ASSERT_EQ(fields.size(), 7);
    for (const UIMultiplierField* field : fields) {
        EXPECT_EQ(field->Object().Get<Label>()->Text(), fmt::format("x{}", field->Factor()));
    }
    const UIMultiplierField& outer = *fields.front();
    // Aiming 20 beside the field's centre, with the tolerance of 20, stops the marker between the
    // centre and 40 to its right, so it need not reach the end of its path.
    EXPECT_EQ(StopMarkerNear(outer.Object().LocalPosition().x + 20), outer.Factor());
}

TEST_F(LevelWonPanel, ASkippedAdvertPaysNothingAndLeavesThePlainClaim) {
    WinLastTutorialLevel();
    const int stars = Owned("XP");
    StopMarkerNear(0);
    SkipAdvert();
    EXPECT_EQ(game->TextOf("Factor"), "x5");

    game->TapWhenReady("ClaimButton");
    EXPECT_TRUE(game->WaitForPanel<UIStartGamePanel>());
    EXPECT_EQ(Owned("XP"), stars);
}

// Claims before the chest has had its time to open, once by each button. The reward must then be
// granted exactly once, and its panel must lie above the start panel, whose StartButton works
// after the reward is closed.
TEST_F(LevelWonPanel, AnEarlyClaimGrantsTheChestOnceAndShowsItOnTop) {
    for (const bool byAdvert : {false, true}) {
        SCOPED_TRACE(byAdvert);
        WinLastTutorialLevel(kWinsPerChest - 1);
        game->TapWhenReady(byAdvert ? "ClaimAdButton" : "ClaimButton");
        if (byAdvert) WatchAdvert("claim_xp");
        game->Advance(5);
        EXPECT_EQ(Owned("SOFT"), CoinsInChest());
        EXPECT_EQ(Owned("CHEST_PROGRESS"), 0);

        game->Tap("UIRewardPanel/CloseButton");
        EXPECT_TRUE(game->TapWhenReady("StartButton"));
    }
}

TEST_F(LevelWonPanel, OnceItsChestHasOpenedTheBarShowsTheWinsLeftOver) {
    for (const int left : {0, 2}) {
        SCOPED_TRACE(left);
        // For 2 left over the game starts at 16, the win makes 17, and the chest takes 15. The bar
        // still stops at 1 on the way and ends at 2/15.
        WinLastTutorialLevel(kWinsPerChest - 1 + left);
        const Slider& bar = *game->Find("ChestBar")->Get<Slider>();
        ASSERT_TRUE(game->AdvanceUntil([&] { return bar.Value() == 1; }));
        ASSERT_TRUE(game->WaitForPanel<UIRewardPanel>());
        game->TapWhenReady("UIRewardPanel/CloseButton");
        game->Advance(1);
        EXPECT_EQ(Owned("CHEST_PROGRESS"), left);
        EXPECT_FLOAT_EQ(bar.Value(), static_cast<float>(left) / kWinsPerChest);
    }
}

TEST_F(LevelWonPanel, TheChestWaitsForAnAnswerToTheRatingPromptWhichThenStaysAnswered) {
    BootIntoLevel({.level = kFirstRatedLevel, .items = {Resource("CHEST_PROGRESS", kWinsPerChest - 1)}});
    Win();
    game->Advance(5);
    EXPECT_FALSE(IsOpen<UIRewardPanel>());
    // While the prompt is open the progress stands at the full 15. It is spent together with the
    // grant and not when the bar fills up.
    EXPECT_EQ(Owned("CHEST_PROGRESS"), kWinsPerChest);
    ASSERT_TRUE(game->TapWhenReady("NoButton"));

    ASSERT_TRUE(game->WaitForPanel<UIRewardPanel>());
    EXPECT_EQ(Owned("CHEST_PROGRESS"), 0);
    game->TapWhenReady("UIRewardPanel/CloseButton");
    game->Advance(2);
    EXPECT_FALSE(IsOpen<Tavrik::UIRateUs>());
    // The refusal is stored as -1, which differs from the default of 0 that is passed for a
    // missing answer.
    EXPECT_EQ(Tavrik::Persistence::GetEncrypted("RateUsResult", 0), -1);
    EXPECT_TRUE(game->TapWhenReady("ClaimButton"));
}

TEST_F(LevelWonPanel, AQuitWhileTheChestOpensLeavesItDueForTheNextWin) {
    WinLastTutorialLevel(kWinsPerChest - 1);
    game->Advance(1);
    // The enlarged chest marks the moment between the filled bar and the grant. Quitting here must
    // save 15 wins and no coins, so that the reward is neither lost nor paid twice.
    ASSERT_EQ(game->Find("ChestBar/Chest")->LocalScale().x, 2);
    ASSERT_TRUE(game->Relaunch());
    EXPECT_EQ(Owned("SOFT"), 0);
    EXPECT_EQ(Owned("CHEST_PROGRESS"), kWinsPerChest);

    ASSERT_TRUE(game->EnterLevel());
    Win();
    // That win is the first to ask for a rating, and the chest waits for the answer.
    ASSERT_TRUE(game->TapWhenReady("NoButton"));
    ASSERT_TRUE(game->WaitForPanel<UIRewardPanel>());
    ASSERT_TRUE(game->Relaunch());
    EXPECT_EQ(Owned("SOFT"), CoinsInChest());
    // The next win makes 16 and the chest takes 15, which leaves 1. The restart right after the
    // panel appears shows that grant and deduction were both saved by then.
    EXPECT_EQ(Owned("CHEST_PROGRESS"), 1);
}

TEST_F(LevelWonPanel, ANewPlayerPlaysThroughTheTutorialUpToTheFirstChest) {
    Boot({});
    const int coins = Owned("SOFT");
    for (int level = 0; level < kWinsPerChest; ++level) {
        SCOPED_TRACE(level);
        ASSERT_EQ(Mode().Level(), level);
        // Levels 2 to 8 open with a window that has to be answered first: OkButton up to 5,
        // TryButton from 6.
        if (level >= 2 && level <= 8) game->TapWhenReady(level <= 5 ? "OkButton" : "TryButton");
        game->Advance(1);
        ASSERT_NO_FATAL_FAILURE(Win());
        const bool asksForRating = game->Find("UIRateUs") != nullptr;
        // No prompt may come before level 9, and it must come at 9. Later levels may ask or not,
        // and the loop answers in either case.
        if (level < kFirstRatedLevel) EXPECT_FALSE(asksForRating);
        if (level == kFirstRatedLevel) EXPECT_TRUE(asksForRating);
        if (asksForRating) game->TapWhenReady("NoButton");
        // Stops before the claim at level 14, the fifteenth win, so that the chest can be looked
        // at below.
        if (level == kWinsPerChest - 1) break;

        game->TapWhenReady("ClaimButton");
        WatchAnyInterstitial();
        // From level 7 the claim leads to a start panel, while before that the next level loads
        // without one.
        if (level >= 7) game->TapWhenReady("StartButton");
        WaitForScene();
    }

    EXPECT_EQ(Owned("SOFT"), coins);
    ASSERT_TRUE(game->WaitForPanel<UIRewardPanel>());
    EXPECT_EQ(Owned("SOFT"), coins + CoinsInChest());
    EXPECT_EQ(Owned("CHEST_PROGRESS"), 0);
    EXPECT_EQ(game->Amount("Hat", "UK"), 1);
    EXPECT_EQ(Record().winStreak, 3);
    for (const char* gift : {"Hammer", "Wand", "Shuffle", "Freeze"}) EXPECT_GE(Stock(gift), 3) << gift;

    game->TapWhenReady("UIRewardPanel/CloseButton");
    game->TapWhenReady("ClaimButton");
    WatchAnyInterstitial();
    ASSERT_TRUE(game->WaitForPanel<UIStartGamePanel>());
    EXPECT_EQ(Owned("SOFT"), coins + CoinsInChest());
}

}  // namespace
}  // namespace Testing
