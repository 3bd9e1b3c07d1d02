/*
 * Checks the tools that play and watch the game by themselves. SeededRun plays level after level
 * and gathers problems and a summary, Watchdog follows a running GameDriver and raises
 * e_onViolation, and the board fixture's checker lists violations of the board. They are tested
 * from both sides: they have to keep quiet over ordinary play and to speak up when a test breaks
 * something on purpose. The tables of breaks pair a piece of the expected complaint with the
 * function that provokes it, and a new game or board is set up for each pair.
 */
#include <fmt/ranges.h>

#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/UI/GameUI/BoxUI.h"
#include "game/Scripts/UI/GameUI/GameUI.h"
#include "game/Scripts/UI/UI.h"
#include "game/Scripts/UI/UIElements/UITickingTimer.h"
#include "game/Scripts/UI/UIPanels/UILevelFinishPanel.h"
#include "game/Scripts/UI/UIPanels/UIShopPanel.h"
#include "game/Scripts/UI/UIPanels/UIStartGamePanel.h"
#include "tests/game/BoardFixture.h"
#include "tests/harness/SeededRun.h"
#include "tests/harness/Watchdog.h"

namespace Testing {
namespace {

using namespace Engine;
using testing::HasSubstr;

std::string Play(const RunOptions& a_options, int a_levels) {
    SeededRun run{a_options};
    for (int i = 0; i < a_levels; ++i) run.PlayNextLevel();
    // Every caller gets this check as well, so a run with problems fails the test even where the
    // summary is not looked at.
    EXPECT_THAT(run.Problems(), testing::IsEmpty());
    return run.Summary();
}

TEST(SeededRun, WinsFromTheFirstBootThroughTheTutorialToAHardLevel) {
    EXPECT_THAT(Play({}, 10), HasSubstr(R"("won": 10, "lost": 0)"));
}

TEST(SeededRun, LeavesATimedOutLevelAndTriesItAgainFromTheLobby) {
    SeededRun run{{.fromLevel = 1, .secondsPerMove = 2}};
    ASSERT_TRUE(run.Game().EnterLevel());
    // The clock is set to 1 while a move takes 2 seconds, so the level has to end by time before
    // the player can clear it.
    Quelbor::MergeGameMode::Instance()->GetGameUI().GameTimer().ShowTimeAtStart(1, false);
    EXPECT_EQ(run.PlayNextLevel().outcome, BoardPlayer::EOutcome::TimedOut);
    // The lost level is not skipped: the next one played is level 1 again, and the summary then
    // holds one win and one loss.
    EXPECT_EQ(run.PlayNextLevel().level, 1);
    EXPECT_EQ(GameDriver::Amount("Resource", "LIFE"), 4);
    EXPECT_THAT(run.Summary(), HasSubstr(R"("won": 1, "lost": 1, "violations": 0, "errors_logged": 0)"));
}

TEST(SeededRun, IsTheSameForTheSameSeedOnly) {
    const std::string summary = Play({.seed = 5, .fromLevel = 2}, 1);
    EXPECT_EQ(Play({.seed = 5, .fromLevel = 2}, 1), summary);
    // Without another seed to compare with, a summary that ignored the seed would pass as well.
    EXPECT_NE(Play({.seed = 6, .fromLevel = 2}, 1), summary);
}

TEST(SeededRun, SurvivesChaosAndIsTheSameForTheSameSeed) {
    // The summary is dropped here; what counts is the check for problems inside Play, over twelve
    // levels.
    Play({.seed = 4, .chaos = true}, 12);
    const RunOptions later{.seed = 7, .fromLevel = 30, .chaos = true};
    // Each call builds its own SeededRun, so the two summaries also differ if anything of the
    // first run leaks into the second.
    EXPECT_EQ(Play(later, 3), Play(later, 3));
}

TEST(SeededRun, InChaosNoticesWhatIsNotEarnedAndAGameThatDoesNotAnswer) {
    using Quelbor::MergeGameMode;
    // The breaks are plain function pointers, so these lambdas cannot capture and reach the game
    // through its static access instead.
    const std::pair<const char*, void (*)()> breaks[] = {
        {"SOFT, not", [] { GameDriver::Player().AddItem(Resource("SOFT", 1)); }},
        {"not owed", [] { MergeGameMode::Instance()->ImplementBoost(Boost("Freeze", 1), 0); }},
        {"stays locked", [] { MergeGameMode::Instance()->PauseGame(true); }},
        {"time stands still", [] { Time::SetScale(0); }},
    };
    for (const auto& [complaint, breakGame] : breaks) {
        SeededRun run{{.fromLevel = kOrdinaryLevel, .chaos = true}};
        ASSERT_TRUE(run.Game().EnterLevel());
        breakGame();
        run.Game().Advance(15);
        // ElementsAre with one matcher asks for exactly one problem: the fault has to be reported,
        // not repeated, and must not set off other complaints.
        EXPECT_THAT(run.Problems(), testing::ElementsAre(HasSubstr(complaint)));
    }
}

using ClockWatch = GameTest;

// A boost of more time can land in the very frame in which the clock ticks, and then the clock gains a second less.
TEST_F(ClockWatch, TakesAClockThatGainsTimeAsItTicksForRunningAndOneThatStandsForStanding) {
    for (const bool stands : {false, true}) {
        BootIntoLevel();
        StartPlaying();
        Quelbor::UITickingTimer& clock = Mode().GetGameUI().GameTimer();
        if (stands) clock.Pause(true);
        // Before the watchdog, so that the time is given in the frame that it is about to look at.
        const Tracked giver;
        double secondsBefore = clock.Seconds();
        int frames = 0;
        int gifts = 0;
        game->e_onFrameEnded.Subscribe(giver, [&] {
            // A tick shows as exactly one second less than at the end of the last frame, for
            // example 99 after 100.
            const bool ticked = clock.Seconds() == secondsBefore - 1;
            // A standing clock never ticks, so there the gifts come at every 60th frame instead.
            // The frames are counted in that branch only.
            if (stands ? ++frames % 60 == 0 : ticked) {
                Mode().GetGameUI().AddMoreTime_Visualizing(40, 0.5f);
                ++gifts;
            }
            // Read after the gift, so that time added at once belongs to the new base and does not
            // hide the next tick.
            secondsBefore = clock.Seconds();
        });
        Watchdog watchdog{*game};
        std::vector<std::string> complaints;
        watchdog.e_onViolation.Subscribe(giver,
                                         [&](std::string_view a_complaint) { complaints.emplace_back(a_complaint); });
        game->Advance(5);
        // Makes sure that the time was really given several times; with no gift the running case
        // would prove nothing.
        EXPECT_GE(gifts, 4) << stands;
        if (stands) {
            // One complaint for the whole five seconds, although gifts keep coming: added time
            // must not pass for a running clock.
            EXPECT_THAT(complaints, testing::ElementsAre(HasSubstr("the clock stands")));
        } else {
            EXPECT_THAT(complaints, testing::IsEmpty());
        }
    }
}

TEST(Watchdog, NoticesAClockThatRunsBehindAShopAndAWonLevelThatLeadsHomeOnlyAtACost) {
    using namespace Quelbor;
    const std::pair<const char*, void (*)(GameDriver&)> faults[] = {
        {"the clock runs when it should stand",
         [](GameDriver& a_game) {
             BoardPlayer{a_game}.PlayUntilXP(1);
             // Not through the level, so that nothing holds it.
             GameDriver::Mode().GetUI().OpenPanel<UIShopPanel>();
         }},
        {"no way to the lobby that costs nothing",
         [](GameDriver& a_game) {
             // Wins the level and goes on to the start panel first, because the button that is
             // hidden below belongs to the way home from there.
             BoardPlayer{a_game}.PlayLevel();
             a_game.WaitForPanel<UILevelFinishPanel>();
             a_game.TapWhenReady("ClaimButton");
             a_game.WaitForPanel<UIStartGamePanel>();
             GameDriver::Find("LobbyButton")->SetActive(false);
         }},
    };
    for (const auto& [complaint, breakGame] : faults) {
        SCOPED_TRACE(complaint);
        // The last level of the tutorial, whose win is followed by the start panel and nothing else.
        GameDriver game{{.level = 8}};
        // Made before the level is entered, so that it sees the level from its start and not just
        // the broken state.
        Watchdog watchdog{game};
        const Tracked listener;
        std::vector<std::string> complaints;
        watchdog.e_onViolation.Subscribe(listener,
                                         [&](std::string_view a_complaint) { complaints.emplace_back(a_complaint); });
        ASSERT_TRUE(game.EnterLevel());
        game.TapWhenReady("TryButton");
        game.Advance(1);
        breakGame(game);
        game.Advance(5);
        // Contains, and not ElementsAre, since one fault may bring further complaints along.
        EXPECT_THAT(complaints, testing::Contains(HasSubstr(complaint)));
    }
}

/// A holder with these members, and a row or a column of shelves around its origin.
std::string Holder(std::string_view a_members, std::string_view a_kind, int a_count, Vec2 a_step) {
    std::vector<std::string> shelves;
    for (int i = 0; i < a_count; ++i) {
        // Centres the shelves on the holder. The factors for three shelves are -1, 0 and 1, and
        // for six they run from -2.5 to 2.5, so a step of 2.6 puts the outer ones at -6.5 and 6.5.
        const Vec2 position = a_step * (static_cast<float>(2 * i + 1 - a_count) / 2);
        shelves.push_back(
            fmt::format(R"({{"extends": "Board/{}", "position": [{}, {}]}})", a_kind, position.x, position.y));
    }
    // The members are pasted in as bare JSON text without braces of their own. They must not be
    // empty, or the object would begin with a comma.
    return fmt::format(R"({{{}, "children": [{}]}})", a_members, fmt::join(shelves, ", "));
}

using SeededPlayer = BoardFixture;

TEST_F(SeededPlayer, ClearsMovingShelvesInTimeAtAMoveEveryTwoSeconds) {
    // The sign of the speed is the direction, so the middle conveyor below runs against the other
    // two.
    const auto conveyor = [](float a_y, float a_speed) {
        return Holder(fmt::format(R"("position": [0, {}], "MovingShelvesLine": {{"m_speed": {}}})", a_y, a_speed),
                      "FreeShelf", 6, {2.6f, 0});
    };
    std::vector<std::string> stacks{R"({"extends": "Board/Floor", "position": [0, -4]})"};
    for (int row = 0; row < 20; ++row) {
        // Rows lie 1.6 apart from -3 upwards, the twentieth at 27.4, with shelves at -2.55, 0 and
        // 2.55: sixty falling shelves on one floor.
        stacks.push_back(Holder(fmt::format(R"("position": [0, {}])", row * 1.6 - 3), "FallingShelf", 3, {2.55f, 0}));
    }
    const std::pair<const char*, std::vector<std::string>> boards[] = {
        {"{}", {conveyor(2, 0.6f), conveyor(0, -0.6f), conveyor(-2, 0.6f)}},
        {R"({"isVertical": true})", stacks},
    };
    for (const auto& [level, children] : boards) {
        Prepare(fmt::format(R"({{"LevelObject": {}, "children": [{}]}})", level, fmt::join(children, ", ")));
        ASSERT_TRUE(game->EnterLevel());
        EXPECT_EQ(BoardPlayer(*game, 1, 2).PlayLevel(), BoardPlayer::EOutcome::Won) << level;
        EXPECT_THAT(checker->Violations(), testing::IsEmpty()) << level;
    }
}

using Checker = BoardFixture;

TEST_F(Checker, NoticesEachKindOfBrokenBoard) {
    const std::pair<const char*, void (*)()> breaks[] = {
        {"lost or doubled", [] { ShelfAt(0).DestroyPickUp(Ball(0, 0)); }},
        {"two ids share a flag", [] { Ball(0, 1).visualID = Ball(0, 0).visualID; }},
        {"not in its slot", [] { Ball(0, 0).Object().SetLocalPosition({0, 1, 0}); }},
        {"not shown", [] { Ball(0, 0).Object().SetActive(false); }},
        {"locked ball", [] { Ball(2, 0).EnableCollider(true); }},
        {"locked shelf", [] { ShelfAt(2).Object().Get<Collider>()->SetEnabled(true); }},
        {"counter", [] { Scenes::Find<Quelbor::BoxUI>()->SetAmount(1); }},
    };
    for (const auto& [complaint, breakBoard] : breaks) {
        // Ids 0, 1 and 2 occur three times each, so the board is whole until it is broken. Shelf 2
        // is chained for the two locked cases, and the box holds three balls, so a counter of 1 is
        // wrong.
        Start({{{{0, 1, _}}}, {{{1, 0, _}}}, {{{0, 1, _}}, "ChainedShelf"}, {{{2, 2, 2}}, "Box"}});
        breakBoard();
        // The check comes after the board has come to rest, so that the break is judged and not a
        // movement.
        Settle();
        EXPECT_THAT(checker->Violations(), testing::Contains(HasSubstr(complaint)));
    }
    // The violations were wanted, so the checker goes before the fixture is torn down.
    checker.reset();
}

}  // namespace
}  // namespace Testing
