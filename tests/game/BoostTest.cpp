/*
 * Lays out small boards, applies boosts to them and compares the ids left on the shelves, mostly
 * at chosen moments of the animation. Apply hands a boost straight to the controller, while the
 * first test goes through the button. The last test mixes random boosts with ordinary moves and
 * then plays the level to its end.
 */
#include "engine/render/LineRenderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Gameplay/Boosts/BoostsController.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/General/User.h"
#include "tests/game/BoardFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using testing::ElementsAre;
using testing::IsEmpty;

using Boosts = BoardFixture;

TEST_F(Boosts, TheHammerPrefersFrontTriplesThenHiddenOnesThenPairs) {
    // The 2s stand in three front lines and go first. The 1s and 0s each have one ball in front
    // and two behind it, and the 5s start wholly behind the front. Start stocks five Hammers,
    // enough for the five taps.
    Start({{{{0, 1, 2}, {1, 1, _}, {0, 0, 3}}}, {{{3, 3, 2}}}, {{{2, 4, _}, {5, 5, _}, {4, 4, 5}}}});
    for (const int broken : {2, 1, 0, 3, 5}) {
        ASSERT_TRUE(game->Tap("HammerButton"));
        EXPECT_THAT(Board::AllIds(), testing::Not(testing::Contains(broken)));
        game->Advance(1.1);
    }
    EXPECT_EQ(TimesPlayed("Bubble"), 5);
    EXPECT_FALSE(game->Find("VFX_Visual_Hammer/Grip"));
}

TEST_F(Boosts, ALineThatTheHammerEmptiesStrandsNothingBehindIt) {
    // The 0s go, which empties shelf 0 and leaves a gap in the front line of the box. Three 1s and
    // three 2s remain, so the level can still be won.
    Start({{{{0, 0, _}}}, {{{1, 2, 0}, {2, 1, 2}}, "Box"}, {{{1}}}});
    Apply("Hammer", 1);
    EXPECT_THAT(ShelfAt(1).AllIds(), ElementsAre(1, 2, 2, 1, 2));
    EXPECT_EQ(BoardPlayer{*game}.PlayLevel(), BoardPlayer::EOutcome::Won);
}

TEST_F(Boosts, ABigHammerHitsOnceASecondAndStopsAtAnEmptyBoard) {
    // Two triples face three hits: the 0s are gone by 0.9 seconds and the 1s by 2.1, which wins
    // the level with one hit to spare.
    Start({{{{0, 0, 1}}}, {{{0, 1, 1}}}});
    Apply("StartHammer", 3);
    game->Advance(0.9);
    EXPECT_THAT(Board::AllIds(), ElementsAre(1, 1, 1));
    game->Advance(1.2);
    EXPECT_TRUE(Mode().IsWinState());
    EXPECT_TRUE(game->Find("VFX_BigVisual_Hammer/Picture"));
    EXPECT_FALSE(game->Find("VFX_Visual_Hammer/Grip"));
    game->Advance(1);
    EXPECT_FALSE(game->Find("VFX_BigVisual_Hammer/Picture"));
    EXPECT_EQ(Mode().Level(), kLevel + 1);
}

TEST_F(Boosts, TheWandTurnsWholeIdsQueuedBallsIncludedAndItsTriplesMerge) {
    Start({{{{2, 9, _}, {5}, {5, 2, _}}}, {{{5, 2, _}}}, {{{9, 9, _}}}});
    Apply("Wand", 6);
    // The three 5s have become 2s, one in front and two in the queue, and the 9s are untouched.
    EXPECT_THAT(Board::AllIds(), ElementsAre(2, 9, 2, 2, 2, 2, 2, 9, 9));
    EXPECT_THAT(Scenes::FindAll<LineRenderer>(), testing::SizeIs(4));
    Settle();
    EXPECT_THAT(Scenes::FindAll<LineRenderer>(), IsEmpty());

    // The target's first merge leaves it its flag.
    const std::string code = Ball(0, 0).visualID;
    // Shelf 1 holds 2, 2 and shelf 2 holds 9, 9, so these two moves complete both lines. Shelf 0
    // is left with the three 2s that were queued there.
    Play(0, 0, 1, 2);
    Play(0, 1, 2, 2);
    Settle();
    EXPECT_THAT(Board::AllIds(), ElementsAre(2, 2, 2));
    EXPECT_THAT(Board::Balls(), testing::Each(testing::Field(&Pickup::visualID, code)));
}

TEST_F(Boosts, ASecondWandAndAHammerFindWhatTheFirstWandTurned) {
    Start({{{{0, 3, _}}}, {{{1, 0, 0}}}, {{{2, 3, _}, {3}, {1, 1, 2}, {2}}}});
    Apply("Wand", 6);
    Settle();
    // Shelf 1 held 1, 0, 0, so it can only have merged because the wand turned its 1 into a 0.
    EXPECT_THAT(Front(1), ElementsAre(_, _, _));
    Play(0, 1, 1, 0);
    Play(0, 0, 1, 1);
    Apply("Wand", 6);
    // Twelve balls less the merged triple are nine, and by now each of them is a 0.
    EXPECT_THAT(Board::AllIds(), testing::AllOf(testing::SizeIs(9), testing::Each(0)));
    Apply("Hammer", 3);
    Settle();
    EXPECT_TRUE(Mode().IsWinState());
}

TEST_F(Boosts, AShuffleDealsAmongTheBallsAsTheyStandAtItsTurningPoint) {
    Start({{{{0, 0, _}, {1, 2, 3}, {3, 2, 1}}}, {{{0, 4, 5}, {5, 4, _}}}, {{{1, 2, 3}, {4, 5, _}}, "Box"}});
    Play(1, 0, 0, 2);
    // Taken after the drop that lines up three 0s on shelf 0, so the shuffle alone has to account
    // for any new order. It may move ids about but neither add nor lose one, and the box keeps its
    // own.
    const std::vector<int> before = Board::AllIds();
    Apply("Shuffle", 1);
    EXPECT_FALSE(Ball(1, 1).Object().IsActive());
    game->Advance(0.75);
    EXPECT_THAT(Board::AllIds(), testing::UnorderedElementsAreArray(before));
    EXPECT_NE(Board::AllIds(), before);
    EXPECT_THAT(ShelfAt(2).AllIds(), ElementsAre(1, 2, 3, 4, 5));
}

// Which balls a shuffle deals the three alike to is chance, so several seeds are tried.
TEST_F(Boosts, ThreeAlikeThatAShuffleDealsIntoAFrontLineMerge) {
    int dealt = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        Start({{{{0, 0, 1}}}, {{{0}}}, {{{1}, {1}}, "Box"}}, {.seed = seed});
        Apply("Shuffle", 1);
        game->Advance(0.75);
        // The front line becomes 0, 0, 0 only when the 1 lands on shelf 1. Other deals say nothing
        // about merging and are skipped, and the count at the end makes sure that some seed got
        // this far.
        if (Front(0) != std::vector{0, 0, 0}) continue;
        ++dealt;
        Settle();
        EXPECT_THAT(Front(0), ElementsAre(_, _, _)) << seed;
    }
    EXPECT_GT(dealt, 0);
}

TEST_F(Boosts, AChangedBallWearsItsNewCountrysHatIfThePlayerOwnsIt) {
    Start({{{{0, 1, _}}}, {{{1, 0, _}}}, {{{0, 1, _}}}});
    const auto expectHats = [](const std::string& a_owned) {
        for (const Pickup* ball : Board::Balls()) {
            // The hat's sprite has to follow the flag even on a ball whose hat is switched off.
            const SpriteRenderer& hat = *ball->Object().Find("Hat")->Get<SpriteRenderer>();
            EXPECT_EQ(hat.GetSprite()->address, QuelborStatics::GetHatPath(ball->visualID));
            EXPECT_EQ(hat.IsEnabled(), ball->visualID == a_owned);
        }
    };
    // A copy, since the boosts below change the flags of the balls themselves.
    const std::string owned = Ball(0, 0).visualID;
    Player().AddItem(Tavrik::Item{"Hat", owned, 1});
    for (const char* boost : {"Shuffle", "Shuffle", "Wand"}) {
        Apply(boost, 9);
        Settle();
        expectHats(owned);
    }
}

TEST_F(Boosts, AFreezeEndsAsManySecondsLaterAsItHasTicksAndBadBoostsAreReported) {
    Start({{{{0, 1, _}}}, {{{1, 0, _}}}, {{{0, 1, _}}}});
    const Tracked listener;
    std::vector<std::string> heard;
    Mode().boostsController->e_onBoostAddedRemoved.Subscribe(listener, [&](const Tavrik::Item& a_boost, bool a_added) {
        heard.push_back((a_added ? "+" : "-") + a_boost.id);
    });
    Apply("Freeze", 2);
    Apply("Nothing", 1);
    Mode().boostsController->AddNewBoost(std::nullopt);
    game->Advance(1.9);
    // An unknown id is announced like any other boost, while the empty one raises no event.
    EXPECT_THAT(heard, ElementsAre("+Freeze", "+Nothing"));
    game->Advance(0.2);
    EXPECT_EQ(heard.back(), "-Freeze");
    EXPECT_FALSE(Mode().boostsController->bTickCoroutineIsRunning);

    Apply("Wand", 4);
    // Taking the errors also empties the log, which would otherwise fail the test when the game
    // quits.
    EXPECT_THAT(TakeErrors(), ElementsAre("Who did this?", "Wand Implementation is incorrect, can not change 4 items"));
}

TEST_F(Boosts, AnyBoostAtAnyMomentLeavesALevelThatCanBeWon) {
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        Prepare(R"({"LevelObject": {"predefinedDifficulty": {"lockedShelves": 2}}, "children": [
            {"extends": "Board/ChainedRow", "position": [0, 3.2]}, {"extends": "Board/Row", "position": [0, 1.6]},
            {"extends": "Board/Row"}, {"extends": "Board/Row", "position": [0, -1.6]},
            {"extends": "Board/Box", "position": [-1, -3.2]}, {"extends": "Board/SlotBox", "position": [1, -3.2]}]})",
                {.seed = seed});
        ASSERT_TRUE(game->EnterLevel());
        // Game, player and dice share the seed, so the seed printed with a failure is enough to
        // repeat it.
        BoardPlayer player{*game, seed};
        Dice dice{seed};
        for (int turn = 0; turn < 120; ++turn) {
            const char* boost = dice.AnyOf(std::array{"Hammer", "Wand", "Shuffle"});
            // One turn in eight brings a boost, about 15 in the 120 turns.
            if (dice.OneIn(8)) Apply(boost, QuelborConfigs::GetBoostData(boost)->amount);
            player.Act();
        }
        EXPECT_EQ(player.PlayLevel(), BoardPlayer::EOutcome::Won) << seed;
        // Checked for each seed, because the next Prepare discards this checker and TearDown sees
        // only the last one.
        EXPECT_THAT(checker->Violations(), IsEmpty()) << seed;
    }
}

}  // namespace
}  // namespace Testing
