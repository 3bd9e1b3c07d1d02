/*
 * Plays tiny hand-made boards on the running game and checks how merges, boosts, pauses and locks
 * act on the clock, the drag control and the player's record. A test starts a board, moves balls
 * by touch or calls the game mode directly, lets time pass, and then reads the mode, the items or
 * the analytics log. Places are given as shelf and then slot, both from zero. The clock of a timed
 * level waits for the first drop, so tests that need it running make one first.
 */
#include <fstream>

#include "engine/platform/Device.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Gameplay/Boosts/BoostVisualVFX_Shuffle.h"
#include "game/Scripts/Gameplay/DragControl.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/User.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"
#include "game/Scripts/UI/UIPanels/UIGameOverPanel.h"
#include "tests/game/BoardFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using testing::ElementsAre;
using testing::HasSubstr;

class LevelPlay : public BoardFixture {
protected:
    /// `Play(1, 0, 0, 2)` merges, and `Play(2, 0, 1, 0)` after it wins.
    void StartSmall(GameOptions a_options = {}) {
        // `_` is an empty slot. The second shelf's 0 fills the first shelf to 0, 0, 0 and leaves
        // _, 1, 1 behind, which the third shelf's 1 then completes.
        Start({{{{0, 0, _}}}, {{{0, 1, 1}}}, {{{1}}}}, std::move(a_options));
    }
    // Puts a ball back into the slot it came from, which starts the level and leaves the board as
    // it was.
    void MakeFirstDrop() { Play(2, 0, 2, 0); }
    static UITickingTimer& Timer() { return Mode().GetGameUI().GameTimer(); }

    // Keeps the order of the file, so a start and an end can be matched by position. The search
    // includes the opening quote, so a mere "level" key does not match. A log that cannot be
    // opened gives an empty list.
    static std::vector<std::string> LevelEvents() {
        std::vector<std::string> events;
        std::ifstream file{Device::SaveFolder() / "analytics" / "product.jsonl"};
        for (std::string line; std::getline(file, line);) {
            if (line.find("\"level_") != std::string::npos) events.push_back(line);
        }
        return events;
    }
};

TEST_F(LevelPlay, TheLastMergeWinsOnceAndStopsTheTimerForGood) {
    StartSmall();
    Play(1, 0, 0, 2);
    Apply("Freeze", 2);
    Play(2, 0, 1, 0);
    ASSERT_TRUE(Mode().IsWinState());
    checker.reset();
    Mode().OnMerge(nullptr, 1);
    Mode().PauseGame(true);
    Mode().PauseGame(false);
    Settle();
    EXPECT_FALSE(Timer().IsTicking());
    EXPECT_EQ(Mode().Level(), kLevel + 1);
    EXPECT_EQ(Owned("XP"), 2);
    EXPECT_EQ(TimesPlayed("WinPanel"), 1);
    // The win is logged once the level number has moved on: the start says 9, the win 10. The
    // extra merge adds no line.
    EXPECT_THAT(LevelEvents(), ElementsAre(HasSubstr(R"("level":9)"), HasSubstr(R"("result":"won","level":10)")));
}

TEST_F(LevelPlay, TheTimerRunsOnlyWhileStartedUnpausedAndUnfrozen) {
    StartSmall();
    Apply("Freeze", 1);
    // Before the first drop a pause closes the board but leaves the time scale at 1; once the
    // level runs, the same call sets it to 0.
    Mode().PauseGame(true);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(CanTake(0, 0));
    Mode().PauseGame(false);
    Settle();
    EXPECT_EQ(Timer().Seconds(), 210);

    // The freezes add up: 3 s from here and 3 s more, applied after 1 s, end at 6 s. One that
    // merely began anew would end at about 4 s.
    const double frozenAt = Time::Now();
    Apply("Freeze", 3);
    MakeFirstDrop();
    EXPECT_FALSE(Timer().IsTicking());
    Mode().PauseGame(true);
    EXPECT_EQ(Time::Scale(), 0);
    Mode().PauseGame(false);
    game->Advance(1);
    Apply("Freeze", 3);
    ASSERT_TRUE(game->AdvanceUntil([] { return Timer().IsTicking(); }));
    EXPECT_NEAR(Time::Now() - frozenAt, 6, 0.05) << "the second freeze did not lengthen the first";
    EXPECT_EQ(Timer().Seconds(), 209);
}

TEST_F(LevelPlay, ATimeOutHaltsPlayUntilMoreTimeIsAdded) {
    StartSmall();
    Timer().ShowTimeAtStart(1, false);
    MakeFirstDrop();
    Mode().GetDragControl().TempDisableInput(1);
    // The resume goes on with the running second, which is the last, and the time runs out during the lock.
    Mode().PauseGame(true);
    Mode().PauseGame(false);
    ASSERT_FALSE(Mode().IsTimedOut());
    ASSERT_TRUE(game->AdvanceUntil([] { return Mode().IsTimedOut(); }, 1));
    EXPECT_EQ(game->TextOf("Timer"), "00:00");
    // Once the time is out, a resume no longer brings play back: the time scale stays at 0 until
    // `AddMoreTime`. The loss is already in the log by then, before the player has chosen whether
    // to go on.
    Mode().PauseGame(false);
    Settle();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_FALSE(Mode().GetDragControl().IsOn());
    EXPECT_THAT(LevelEvents(), ElementsAre(testing::_, HasSubstr(R"("result":"lose","reason":"time_out","level":9)")));

    Mode().AddMoreTime();
    EXPECT_EQ(game->TextOf("Timer"), "02:00");
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_TRUE(Timer().IsTicking());
    EXPECT_TRUE(Mode().GetDragControl().IsOn());
}

TEST_F(LevelPlay, AWinInTheFrameOfTheTimeOutCounts) {
    Start({{{{0, 0, _}}}, {{{0}}}});
    Play(1, 0, 1, 0);
    Timer().ShowTimeAtStart(0, true);
    Apply("Hammer", 1);
    Settle();
    EXPECT_THAT(LevelEvents(), ElementsAre(testing::_, HasSubstr("won")));
}

TEST_F(LevelPlay, AMergeThatTheTimeOutHeldUpWinsNothingOnceTheLevelIsLeft) {
    // The last line has come forward after the first merge, and its own merge is due as the time runs out.
    Start({{{{0, 0, _}, {1, 1, 1}}}, {{{0}}}});
    Play(1, 0, 0, 2);
    game->Advance(0.8);
    ASSERT_THAT(Front(0), ElementsAre(1, 1, 1));
    // The 1, 1, 1 in front is a merge still waiting to happen. Leaving the level must drop it, so
    // the record keeps its level and the log ends with the loss.
    Timer().ShowTimeAtStart(0, true);
    ASSERT_TRUE(game->WaitForPanel<UIGameOverPanel>());
    game->Tap("CloseButton");
    game->Advance(1);
    game->Tap("CloseButton");
    ASSERT_TRUE(game->AdvanceUntil([] { return !IsInLevel(); }));
    ASSERT_TRUE(game->WaitUntilReady());
    EXPECT_EQ(Record().level, kLevel);
    EXPECT_EQ(Owned("LIFE"), 4);
    EXPECT_THAT(LevelEvents(), ElementsAre(testing::_, HasSubstr(R"("result":"lose")")));
}

TEST_F(LevelPlay, ALockOutlastsAResumeAndAPauseOutlastsALock) {
    StartSmall();
    ASSERT_TRUE(game->Tap("ShuffleButton"));
    Mode().PauseGame(true);
    Mode().PauseGame(false);
    EXPECT_FALSE(CanTake(0, 0));
    // The shuffle's lock ends during this longer pause, so the board stays closed until the resume
    // and opens at once with it.
    Mode().PauseGame(true);
    game->Advance(1.5);
    EXPECT_FALSE(CanTake(0, 0));
    Mode().PauseGame(false);
    EXPECT_TRUE(CanTake(0, 0));

    // The XP boost's icon shows for a second and then flies to the combo bar in half a second.
    Mode().GetDragControl().TempDisableInput(5);
    // The icon lands at about 1.5 s, between the looks at 1.3 s and 1.6 s, and its landing lifts
    // the lock that was set for 5 s.
    Mode().ImplementBoost({"Boost", "XPBoost", 2}, 0);
    game->Advance(1.3);
    EXPECT_FALSE(CanTake(0, 0));
    game->Advance(0.3);
    EXPECT_TRUE(CanTake(0, 0));
}

TEST_F(LevelPlay, ABoostHoldsTheBoardOnlyWhileItsEffectPlays) {
    StartSmall();
    // The freeze holds the clock and plays nothing on the board: the drags right after its tap are taken.
    ASSERT_TRUE(game->Tap("FreezeButton"));
    Play(2, 0, 0, 2);
    EXPECT_THAT(Front(0), ElementsAre(0, 0, 1));
    Play(0, 2, 2, 0);
    EXPECT_THAT(Front(0), ElementsAre(0, 0, _));

    // The shuffle takes the balls away and deals them anew: the board waits for as long as that is to be seen.
    ASSERT_TRUE(game->Tap("ShuffleButton"));
    EXPECT_FALSE(CanTake(0, 0));
    ASSERT_TRUE(game->AdvanceUntil([] { return !Scenes::Find<BoostVisualVFX_Shuffle>(); }, 2));
    EXPECT_TRUE(CanTake(0, 0));
}

TEST_F(LevelPlay, ATouchThatBeginsOnAWindowDoesNotReachTheBoard) {
    StartSmall();
    Ui().OpenRewardPanel({{"Resource", "SOFT", 1}});
    game->Advance(0.5);
    EXPECT_FALSE(CanTake(0, 0));
}

TEST_F(LevelPlay, ABallGoesHomeWhenItsFingerLiftsWhileInputIsOff) {
    StartSmall();
    Lift(1, 0);
    game->MoveTo(Point(0, 2));
    Mode().GetDragControl().TempDisableInput(1);
    // With input on, this release would make 0, 0, 0. Refused, it neither moves the ball nor
    // counts as the start of the level.
    game->Release(Point(0, 2));
    Settle();
    EXPECT_THAT(Front(1), ElementsAre(0, 1, 1));
    EXPECT_FALSE(Board::HeldBall());
    EXPECT_FALSE(Mode().IsPlaying());
}

TEST_F(LevelPlay, AHeldBallThatLeavesTheBoardEndsTheDrag) {
    Start({{{{0}, {1, 1, _}, {1}}}, {{{0, 0, _}}}});
    Lift(0, 0);
    // The hammer takes the three 0s, the held one among them, while the finger is still down. The
    // move and release that follow must find nothing to drop.
    Apply("Hammer", 1);
    EXPECT_FALSE(Board::HeldBall());
    game->MoveTo(Point(1, 1));
    game->Release(Point(1, 1));
    EXPECT_THAT(Front(1), ElementsAre(_, _, _));
    EXPECT_FALSE(game->Find("Shadow"));
}

TEST_F(LevelPlay, TheComboGrowsWithQuickMergesAndEndsWithItsWindow) {
    StartSmall();
    checker.reset();
    const auto mergeAfter = [&](double a_seconds) {
        game->Advance(a_seconds);
        Mode().OnMerge(nullptr, 0);
        return Mode().XPItem().amount;
    };
    for (int i = 0; i < 8; ++i) mergeAfter(0);
    // Nine quick merges come to 21 XP. The next, 11.9 s later, still adds 4, so the combo holds;
    // 10.1 s after that the gain is down to 1, so the window has become shorter as the combo grew.
    // Boosts of 2 and 3 then give 3, neither their sum nor their product.
    EXPECT_EQ(mergeAfter(0), 21);
    EXPECT_EQ(mergeAfter(11.9), 25);
    EXPECT_EQ(mergeAfter(10.1), 26);
    Apply("XPBoost", 2);
    Apply("XPBoost", 3);
    EXPECT_EQ(mergeAfter(0), 29);
}

TEST_F(LevelPlay, TheHintComesAfterTenIdleSecondsAndGoesWithTheNextBallTaken) {
    StartSmall();
    MakeFirstDrop();
    game->Advance(9.5);
    EXPECT_FALSE(game->Find("Hint"));
    game->Advance(1);
    EXPECT_TRUE(game->Find("Hint"));
    Lift(0, 0);
    EXPECT_FALSE(game->Find("Hint"));
}

TEST_F(LevelPlay, StartBoostsAndTheStreakBonusLandASecondApartAndAreUsedUpAtOnce) {
    StartSmall({.editRecord = [](UserData& o_record) { o_record.winStreak = 2; }});
    Player().ChosenStartBoosts = {"XPBoost", "MoreTime"};
    QuelborStatics::LoadScene(QuelborStatics::LevelScene());
    ASSERT_TRUE(game->WaitUntilReady());
    EXPECT_THAT(Player().ChosenStartBoosts, testing::IsEmpty());

    // The moments count from the scene's load, so they have to be asked for in rising order.
    const auto secondsLeftAt = [&](double a_levelTime) {
        game->AdvanceUntil([=] { return Time::SinceSceneLoad() >= a_levelTime; });
        return Timer().Seconds();
    };
    // No ball has been dropped, so the clock moves by bonuses alone: 60 s bring it to 270 and 40 s
    // more to 310. The XP boost shows in the 2 XP of the first merge.
    EXPECT_EQ(secondsLeftAt(1.9), 210);
    EXPECT_FALSE(CanTake(0, 0));
    EXPECT_EQ(secondsLeftAt(2.7), 270);
    EXPECT_EQ(secondsLeftAt(3.7), 310);
    Play(1, 0, 0, 2);
    EXPECT_EQ(Mode().XPItem().amount, 2);
}

TEST_F(LevelPlay, TheFirstLevelIsUntimedAndIsWonByFollowingTheHand) {
    Launch();
    checker.emplace(*game);
    ASSERT_TRUE(game->EnterLevel());
    for (int merge = 0; merge < 2; ++merge) {
        const SceneObject& hand = *game->Find("PointerHand")->Find("Hand");
        // The hand glides from a ball to its goal and vanishes there. Its place while hidden is
        // thus the end of the drag, and where it shows up again is the beginning.
        ASSERT_TRUE(game->AdvanceUntil([&] { return !hand.IsActive(); }));
        const Vec3 to = hand.Position();
        ASSERT_TRUE(game->AdvanceUntil([&] { return hand.IsActive(); }));
        game->Drag(hand.Position(), to);
        game->Advance(0.2);
        EXPECT_FALSE(Timer().IsTicking());
    }
    EXPECT_TRUE(Mode().IsWinState());
}

TEST_F(LevelPlay, TheHandPassesOverAFullShelfToOneWithRoom) {
    Start({{{{0, 1, _}}}, {{{_, 0, _}}}, {{{1, 0, 1}}}});
    Mode().GetGameUI().HideUI();
    ASSERT_TRUE(game->AdvanceUntil([&] { return game->Find("PointerHand"); }));
    const SceneObject& hand = *game->Find("PointerHand")->Find("Hand");
    ASSERT_TRUE(game->AdvanceUntil([&] { return hand.IsActive(); }));
    ASSERT_TRUE(game->AdvanceUntil([&] { return !hand.IsActive(); }));
    // Each shelf holds one 0. The last, 1, 0, 1, has no room for the others, while the middle one
    // has two free slots, so the stroke must end at the first of those.
    EXPECT_LT(glm::distance(Vec2{hand.Position()}, Vec2{ShelfAt(1).SlotPosition(0)}), 0.01f);
}

}  // namespace
}  // namespace Testing
