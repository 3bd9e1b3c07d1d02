#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "game/Scripts/Data/DifficultyData.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "game/Scripts/General/TheGameMode.h"
#include "tests/harness/Board.h"
#include "tests/harness/GameDriver.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;

/// The first level after the tutorial that begins a round of five.
constexpr int kFirstRound = 10;
/// Three rounds of every template, so that each meets the curve's gentler start and what follows it.
constexpr int kLastLevel = 99;
constexpr int kSeeds = 3;
/// How much harder than the mean of its round the hard level must at least be, in each measure.
constexpr double kMargin = 1.15;

/// Shares of what the player meets in the front and hidden lines as a level starts, over a few seeds, so that a
/// large board weighs no more than a small one.
struct Measures {
    double questionMarks = 0;  ///< Of the balls.
    double doubles = 0;        ///< Of the lines, those that hold two balls alike.
    double emptySlots = 0;     ///< Of the slots of the lines.

    Measures& operator+=(const Measures& a_other) {
        questionMarks += a_other.questionMarks;
        doubles += a_other.doubles;
        emptySlots += a_other.emptySlots;
        return *this;
    }
};

Measures Measure(int a_level, bool& o_isHard) {
    int balls = 0;
    int questionMarks = 0;
    int lines = 0;
    int doubles = 0;
    int emptySlots = 0;
    for (std::uint64_t seed = 1; seed <= kSeeds; ++seed) {
        GameDriver game{{.level = a_level, .seed = seed}};
        EXPECT_TRUE(game.EnterLevel());
        o_isHard = TheGameMode::IsHard();
        for (const Ref<Shelf>& shelf : Board::Shelves()) {
            for (const Shelf::Line* line : {&shelf->ActivePickups(), &shelf->HiddenPickups()}) {
                std::multiset<int> ids;
                for (const Ref<Pickup>& ball : *line) {
                    if (!ball) continue;
                    ids.insert(ball->ID);
                    questionMarks += ball->IsUnknown() ? 1 : 0;
                }
                // A line without a ball is room that the level does not fill, not a line that it deals.
                if (ids.empty()) continue;
                ++lines;
                balls += static_cast<int>(ids.size());
                emptySlots += static_cast<int>(line->size() - ids.size());
                doubles += std::ranges::any_of(ids, [&](int a_id) { return ids.count(a_id) > 1; }) ? 1 : 0;
            }
        }
        EXPECT_THAT(game.Errors(), testing::IsEmpty());
    }
    const auto share = [](int a_part, int a_whole) { return a_whole > 0 ? double(a_part) / a_whole : 0.0; };
    return {share(questionMarks, balls), share(doubles, lines), share(emptySlots, balls + emptySlots)};
}

TEST(LevelRhythm, TheLevelMarkedHardHasMoreQuestionMarksFewerDoublesAndFewerEmptySlotsThanTheFourBeforeIt) {
    for (int round = kFirstRound; round + kLevelsPerRound - 1 <= kLastLevel; round += kLevelsPerRound) {
        SCOPED_TRACE(fmt::format("levels {} to {}", round, round + kLevelsPerRound - 1));
        Measures others;
        Measures hard;
        int hardLevels = 0;
        for (int level = round; level < round + kLevelsPerRound; ++level) {
            bool isHard = false;
            const Measures measures = Measure(level, isHard);
            (isHard ? hard : others) += measures;
            hardLevels += isHard ? 1 : 0;
        }
        ASSERT_EQ(hardLevels, 1) << "the last level of a round is the hard one";
        constexpr double kOthers = kLevelsPerRound - 1;
        EXPECT_GE(hard.questionMarks, kMargin * others.questionMarks / kOthers);
        EXPECT_LE(kMargin * hard.doubles, others.doubles / kOthers);
        EXPECT_LE(kMargin * hard.emptySlots, others.emptySlots / kOthers);
    }
}

}  // namespace
}  // namespace Testing
