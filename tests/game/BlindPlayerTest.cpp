#include <algorithm>
#include <string>
#include <vector>

#include <fmt/ranges.h>

#include "tests/game/BoardFixture.h"
#include "tests/harness/LevelTrial.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using ESight = BoardPlayer::ESight;

/// What a person sees of the board before a move, and the move.
struct Turn {
    std::string board;
    std::string move;
};

std::string SlotText(const Pickup* a_ball) {
    return !a_ball ? "_" : a_ball->IsUnknown() ? "?" : fmt::format("{}", a_ball->ID);
}

std::string Sight() {
    std::vector<std::string> shelves;
    for (const Ref<Shelf>& shelf : Board::Shelves()) {
        std::vector<std::string> slots;
        for (const Ref<Pickup>& ball : shelf->ActivePickups()) slots.push_back(SlotText(ball.Get()));
        slots.emplace_back("|");
        for (const Ref<Pickup>& ball : shelf->HiddenPickups()) slots.push_back(SlotText(ball.Get()));
        shelves.push_back(fmt::format("{}", fmt::join(slots, " ")));
    }
    return fmt::format("{}", fmt::join(shelves, ", "));
}

int ShelfIndex(const Ref<Shelf>& a_shelf) {
    return static_cast<int>(std::ranges::find(Board::Shelves(), a_shelf) - Board::Shelves().begin());
}

class BlindPlayer : public BoardFixture {
protected:
    static constexpr int kTurns = 12;

    /// Two rows of three shelves, then two more. The question marks of all six ids stand on the first two shelves,
    /// since the first ball of an id to be made is the one that hides its flag, and the pairs on the others.
    void StartWithQuestionMarks(const std::vector<int>& a_first, const std::vector<int>& a_second) {
        const std::vector<std::vector<int>> lines = {a_first,   a_second,  {0, 0, _}, {1, _, 1},
                                                     {_, 2, 2}, {3, 3, _}, {4, _, 4}, {5, 5, _}};
        std::vector<std::string> shelves;
        for (int i = 0; i < std::ssize(lines); ++i) {
            const Vec2 position = Vec2{-2.55f, 1.6f} + Vec2{2.55f, -1.6f} * Vec2{i % 3, i / 3};
            shelves.push_back(
                fmt::format(R"({{"extends": "Board/Shelf", "position": [{}, {}]}})", position.x, position.y));
        }
        Prepare(fmt::format(R"({{"LevelObject": {{"predefinedLines": {}, "predefinedDifficulty": {{"uids": 6,
                                "unknownChance": 1}}}}, "children": [{}]}})",
                            lines, fmt::join(shelves, ", ")));
        ASSERT_TRUE(game->EnterLevel());
        ASSERT_EQ(std::ranges::count_if(Board::Balls(), &Pickup::IsUnknown), 6);
    }

    std::vector<Turn> PlayTurns(ESight a_sight) {
        BoardPlayer player{*game, 1, 0, a_sight};
        std::vector<Turn> turns;
        for (int glance = 0; glance < 1000 && std::ssize(turns) < kTurns && Board::IsOpen(); ++glance) {
            const std::string board = Sight();
            if (!player.Act()) continue;
            const Move& move = *player.LastMove();
            turns.push_back({board, fmt::format("{}:{} to {}:{}", ShelfIndex(move.from.shelf), move.from.slot,
                                                ShelfIndex(move.to.shelf), move.to.slot)});
        }
        return turns;
    }

    /// The turns of two boards that look alike, up to the first that shows them apart.
    std::pair<std::vector<std::string>, std::vector<std::string>> MovesWhileAlike(ESight a_sight) {
        StartWithQuestionMarks({1, 2, 0}, {4, 5, 3});
        const std::vector<Turn> first = PlayTurns(a_sight);
        StartWithQuestionMarks({2, 1, 0}, {5, 4, 3});
        const std::vector<Turn> second = PlayTurns(a_sight);

        std::pair<std::vector<std::string>, std::vector<std::string>> moves;
        for (std::size_t i = 0; i < std::min(first.size(), second.size()) && first[i].board == second[i].board; ++i) {
            moves.first.push_back(first[i].move);
            moves.second.push_back(second[i].move);
        }
        return moves;
    }
};

TEST_F(BlindPlayer, MovesAlikeOnBoardsThatLookAlikeUntilAMergeShowsThemApart) {
    const auto [moves, others] = MovesWhileAlike(ESight::Blind);
    EXPECT_GE(moves.size(), 3U) << "too soon told apart to show anything";
    EXPECT_EQ(moves, others);

    // A player who sees through question marks goes straight for the right ones.
    const auto [seeing, seeingOthers] = MovesWhileAlike(ESight::Seeing);
    EXPECT_NE(seeing, seeingOthers);
}

TEST_F(BlindPlayer, LearnsFromAFullLineThatDoesNotMergeAndKeepsItWithTheBall) {
    StartWithQuestionMarks({1, 2, 0}, {4, 5, 3});
    BlindNotes notes;
    Play(0, 0, 2, 2);
    Settle();
    notes.Look();
    EXPECT_TRUE(notes.IsRuledOut(Ball(2, 2), 0));
    EXPECT_FALSE(notes.IsRuledOut(Ball(0, 1), 0));

    // The right one takes its place, and the wrong one comes back in exchange.
    Play(0, 2, 2, 2);
    Settle();
    notes.Forget();
    notes.Look();
    EXPECT_THAT(Front(2), testing::ElementsAre(_, _, _));
    EXPECT_TRUE(notes.IsRuledOut(Ball(0, 2), 0));
}

TEST_F(BlindPlayer, ClearsABoardOfQuestionMarksByTryingEachOnePairAtATime) {
    StartWithQuestionMarks({2, 0, 1}, {5, 3, 4});
    BoardPlayer player{*game, 1, 0, ESight::Blind};
    EXPECT_EQ(player.PlayLevel(), BoardPlayer::EOutcome::Won);
    // Six question marks for six pairs: trying each on each, and none twice, takes at most 21 moves.
    EXPECT_LE(player.Moves(), 21);
}

TEST(BlindPlayerOnShippedLevels, ClearsTheFirstLevelAfterTheTutorialAtAMoveEveryTwoSeconds) {
    LevelTrial trial{"Levels/Cabinet3x5", {.level = 9}};
    ASSERT_GT(std::ranges::count_if(Board::Balls(), &Pickup::IsUnknown), 0);
    EXPECT_TRUE(trial.Play(ESight::Blind).cleared);
    EXPECT_THAT(trial.Problems(), testing::IsEmpty());
}

}  // namespace
}  // namespace Testing
