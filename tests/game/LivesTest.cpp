/*
 * Checks how lives are lost, restored over time and spared by infinite lives, by steering the
 * game's clock in three ways: long frames, time away in the background and a closed game. BootWith
 * sets the saved lives and countdown, the short static helpers read the live state, and each test
 * compares both after time has passed. A period is 300 seconds and 5 lives are full, and the
 * countdown must run on across pauses and restarts as if the game had stayed open.
 */
#include "tests/game/GameTest.h"
#include "toolkit/Scripts/General/Persistence.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;

class Lives : public GameTest {
protected:
    void BootWith(int a_lives, int a_countdown) {
        // The countdown goes into the record before the game starts from it, so it is handled as a
        // saved one. Starting already uses up a little of it.
        Boot({.level = kOrdinaryLevel, .items = {Resource("LIFE", a_lives)}, .editRecord = [=](UserData& o_record) {
                  o_record.timeUntilHealthRestored = a_countdown;
              }});
    }

    /// In long frames, since minutes pass in these tests.
    void Play(int a_seconds) {
        for (int frame = 0; frame < a_seconds * 10; ++frame) game->Step(0.1);
    }

    static HealthManager& Health() { return GameDriver::Mode().GetHealthManager(); }
    static InfinitesTimer& Infinites() { return Health().GetInfinitesTimer(); }
    static int Count() { return Player().GetLives()->amount; }
    // Cuts off the fraction, so 299.95 reads as 299. Several tests therefore allow a second or
    // more of difference. With full lives it gives -1.
    static int Countdown() { return static_cast<int>(Health().TimeUntilHealthRestore()); }
};

TEST_F(Lives, ComeBackOneInEachPeriodUntilTheyAreFull) {
    Boot();
    int fullEvents = 0;
    Health().e_onFullHealthEvent.Subscribe(Player(), [&] { ++fullEvents; });
    Health().RemoveLife();
    Health().RemoveLife();
    EXPECT_EQ(Countdown(), 300);

    // Half a frame ahead keeps the checks off the exact boundary: Play(299) ends at 299.05 with no
    // life yet, and one more second passes 300.
    game->Step(0.05);
    Play(299);
    EXPECT_EQ(Count(), 3);
    Play(1);
    EXPECT_EQ(Count(), 4);
    EXPECT_EQ(Countdown(), 300);
    Play(300);
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Countdown(), -1);
    // Two lives came back, but the event belongs to reaching the maximum and not to each life.
    EXPECT_EQ(fullEvents, 1);
}

TEST_F(Lives, TimeAwayCountsAsIfTheCountdownHadRun) {
    struct Case {
        int lives, secondsPastDue, livesAfter, countdownAfter;
    };
    // Seconds past due count from the end of the running countdown. For {0, 610} lives fall due at
    // 0, 300 and 600, which makes 3, and 10 seconds of the next period are gone, so 290 remain.
    const Case cases[]{{2, -40, 2, 40},  {2, 0, 3, 300}, {2, 10, 3, 290},
                       {0, 610, 3, 290}, {2, 600, 5, 0}, {4, 99999, 5, 0}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.secondsPastDue);
        BootWith(test.lives, 100);
        game->StayAway(Countdown() + test.secondsPastDue);
        EXPECT_EQ(Count(), test.livesAfter);
        EXPECT_NEAR(Countdown(), test.countdownAfter, 1);
    }
}

TEST_F(Lives, ALifeThatFellDueWhileTheGameWasClosedIsThereAtTheStart) {
    BootWith(2, 13);
    // Taken after the start, because part of the 13 seconds has passed by then. Closing for 10
    // more than what is left restores one life and leaves about 290.
    const int left = Countdown();
    ASSERT_TRUE(game->Relaunch(left + 10));
    EXPECT_EQ(Count(), 3);
    EXPECT_NEAR(Countdown(), 289, 2);
}

TEST_F(Lives, QuittingInTheBackgroundKeepsTheTimeSpentThere) {
    BootWith(1, 100);
    game->SetFocus(false);
    // With 100 on the countdown, 450 seconds restore lives at 100 and 400 and take 50 from the
    // next period. The restart must count them although the game never regained focus.
    game->Platform().PassTime(450);
    ASSERT_TRUE(game->Relaunch());
    EXPECT_EQ(Count(), 3);
    EXPECT_NEAR(Countdown(), 247, 3);
}

TEST_F(Lives, AClockSetBackRestoresNothingAndCostsLessThanAPeriod) {
    BootWith(2, 100);
    const int left = Countdown();
    // Back by 100 whole periods and 20.5 seconds. The whole periods drop out and only the rest is
    // added, so the player waits about 20 seconds longer and not for hours.
    game->StayAway(-100 * 300 - 20.5);
    EXPECT_EQ(Count(), 2);
    EXPECT_NEAR(Countdown(), left + 20, 1);
}

TEST_F(Lives, AboveTheMaximumAreTrimmedAtTheNextTick) {
    BootWith(1, 100);
    Player().AddItem(Resource("LIFE", 5));
    Play(1);
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Countdown(), -1);
}

TEST_F(Lives, LeavingALevelCostsALifeAndTheStreakButNeverGoesBelowNone) {
    BootWith(1, 100);
    Record().winStreak = 2;
    // Stands for leaving from a paused game. Leaving must set the clock going again.
    Time::SetScale(0);
    GameDriver::Mode().OnLeaveGame();
    GameDriver::Mode().OnLeaveGame();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Record().winStreak, 0);
    EXPECT_EQ(Time::Scale(), 1);
    game->Advance(0.5);
    EXPECT_EQ(game->Find("Toast"), nullptr);
}

TEST_F(Lives, LeavingStoresTheLostLifeAtOnceAndTheLostStreakWithTheNextSave) {
    const auto stored = [] { return Tavrik::Persistence::GetEncrypted<UserData>("UserData").value(); };
    Boot();
    Record().winStreak = 2;

    GameDriver::Mode().OnLeaveGame();
    EXPECT_EQ(stored().inv.Get("Resource", "LIFE")->amount, 4);

    // The life is in the store before this line. Losing focus makes the save that also carries the
    // streak.
    game->SetFocus(false);
    EXPECT_EQ(stored().winStreak, 0);
}

TEST_F(Lives, InfiniteOnesSpareTheLifeAndANewGrantReplacesTheOld) {
    Boot();
    std::vector<double> ticks;
    Infinites().e_onInfTimerTick.Subscribe(Player(), [&](double a_left) { ticks.push_back(std::round(a_left)); });
    Player().AddItem(Boost("INF_LIFE", 3600));
    // The second grant sets the timer to 2 seconds instead of adding to the 3600, and it works
    // although its type is Resource and not Boost.
    Player().AddItem(Resource("INF_LIFE", 2));
    Record().winStreak = 2;
    GameDriver::Mode().OnLeaveGame();
    EXPECT_EQ(Count(), 5);
    EXPECT_EQ(Record().winStreak, 0);
    // A grant is turned into time on the timer and is not kept as an item.
    EXPECT_EQ(Player().GetItem("Boost", "INF_LIFE"), nullptr);

    game->Advance(3.5);
    // One tick comes at once for the first grant, then the new one counts 2, 1, 0. The last tick
    // is -1, after which leaving costs a life again.
    EXPECT_THAT(std::span(ticks).first(4), testing::ElementsAre(3600, 2, 1, 0));
    EXPECT_EQ(ticks.back(), -1);
    GameDriver::Mode().OnLeaveGame();
    EXPECT_EQ(Count(), 4);
}

TEST_F(Lives, InfiniteOnesRunOnWhileTheGameIsClosed) {
    Boot();
    Player().AddItem(Boost("INF_LIFE", 1800));
    ASSERT_TRUE(game->Relaunch(600));
    EXPECT_NEAR(Infinites().SecLeft(), 1198, 2);
    // About 1198 seconds were left, so 1300 end the grant while the game is closed.
    ASSERT_TRUE(game->Relaunch(1300));
    EXPECT_FALSE(Infinites().IsTimerActive());
    EXPECT_EQ(Record().timeUntilInfLives, 0);
}

}  // namespace
}  // namespace Testing
