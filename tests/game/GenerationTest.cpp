/*
 * Checks how a level comes to be filled, from the small parts up to whole boards. The first tests
 * work on the parts alone: the slot order of SlotMap, the values of DifficultyData, and the lines
 * that LineGenerator draws from its pool of id copies. The Generation tests then enter levels
 * through BoardFixture and look at the ids on the board, the flags given to them, the dead end
 * check and the errors of bad templates. Where a result is random, a test repeats the draw and
 * judges the outcomes together.
 */
#include <set>

#include <fmt/ranges.h>

#include "engine/render/Camera.h"
#include "game/Scripts/Gameplay/Generation/LevelGenerator.h"
#include "game/Scripts/Gameplay/Generation/LineGenerator.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "tests/game/BoardFixture.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using namespace testing;

// KeyAt counts the taken slots and passes over freed ones, so the result is the slot order without
// its holes. A hole shows only through where the next key lands.
std::vector<int> KeysOf(const SlotMap<int>& a_map) {
    std::vector<int> keys;
    for (int i = 0; i < a_map.Count(); ++i) keys.push_back(*a_map.KeyAt(i));
    return keys;
}

// The pairs go in as listed, which fixes their slots: the first one gets slot 0. Callers leave
// uids unset, and the pool then holds just these ids.
LineGenerator WithPool(const DifficultyData& a_difficulty, int a_shelves, std::vector<std::pair<int, int>> a_pool) {
    LineGenerator generator{a_difficulty, a_shelves};
    for (const auto& [id, copies] : a_pool) generator.Pool().Add(id, copies);
    return generator;
}

TEST(SlotMap, ANewKeyTakesTheSlotThatWasFreedLast) {
    SlotMap<int> map;
    for (int key = 0; key < 5; ++key) map.Add(key, 0);
    map.Remove(1);
    map.Remove(3);
    map.Add(1, 0);
    // Slots 1 and 3 are free and 3 was freed last, so key 1 lands there and not in its old slot:
    // 0, a hole, 2, 1, 4.
    EXPECT_THAT(KeysOf(map), ElementsAre(0, 2, 1, 4));
    map.Add(8, 0);
    map.Add(9, 0);
    // Key 8 fills the remaining hole, slot 1. Key 9 finds none and goes to the end.
    EXPECT_THAT(KeysOf(map), ElementsAre(0, 8, 2, 1, 4, 9));
}

TEST(Difficulty, RisesOverFiveLevelsAndIsGentlerBelowTwenty) {
    TestEngine engine;
    std::set<int> windows;
    std::set<int> locks;
    // The window and the locked shelves vary from call to call. A hundred calls bring out the
    // whole range of both, and the set comparison fails for a missing value as well as for one
    // outside.
    for (int i = 0; i < 100; ++i) {
        const DifficultyData early = DifficultyData::ForLevel(3);
        windows.insert(early.sameIdsAtOnceForceAmount);
        locks.insert(early.lockedShelves);
    }
    EXPECT_THAT(windows, ElementsAre(9, 10, 11, 12));
    EXPECT_THAT(locks, ElementsAre(0, 1, 2));
    // The last ForLevel of the loop left its values in the log. The expected text stops at
    // lockedShelves because that number differs between calls.
    EXPECT_THAT(engine.Infos().back(), StartsWith("doubleChance = 0.4, emptyChance = 0.5, unknownChance = 0.2, "
                                                  "totallyRandomChance = 0, uids = 30, lockedShelves = "));
    EXPECT_THAT(DifficultyData::ForLevel(24).ToString(),
                AllOf(StartsWith("doubleChance = 0.2, emptyChance = 0.4, unknownChance = 0.6,"), EndsWith(" = 0")));

    // One row for each level from 20 to 24, one column each for 8, 10 and 12 shelves. Level 20
    // with 12 shelves gives 8, and the window never shrinks along a row or down a column.
    const int windowFor8To12Shelves[5][3] = {{5, 6, 8}, {6, 7, 8}, {6, 7, 9}, {6, 8, 9}, {7, 8, 10}};
    for (int step = 0; step < 5; ++step) {
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(LineGenerator(DifficultyData::ForLevel(20 + step), 8 + 2 * i).NaturalWindow(),
                      windowFor8To12Shelves[step][i]);
        }
    }
}

TEST(Lines, HoldEveryIdThreeTimesAndNeverThreeAlike) {
    TestEngine engine;
    for (int level = 0; level < 200; ++level) {
        const LevelData data = LineGenerator{DifficultyData::ForLevel(level), 1 + level % 17}.GenerateData();
        std::map<int, int> copies;
        for (const ShelfData& shelf : data.shelves) {
            for (const LineData& line : shelf.lines) {
                // Three gaps are alike too, so this also rules out a line with nothing in it.
                ASSERT_THAT(line.pickupIDs, AllOf(SizeIs(3), Not(Each(line.pickupIDs[0]))));
                for (const int id : line.pickupIDs) ++copies[id];
            }
        }
        // Gaps were counted as if kNoPickup were an id, and their number is not fixed. Without
        // them, thirty ids with three copies each must remain.
        copies.erase(kNoPickup);
        ASSERT_THAT(copies, AllOf(SizeIs(30), Each(Pair(Lt(30), 3))));
        EXPECT_LE(data.shelves.front().lines.size(), data.shelves.back().lines.size() + 1);
    }
}

TEST(Lines, ATripleGivesACopyBackIntoTheSlotFreedLast) {
    TestEngine engine;
    // A window of one draws 7 three times, and the redraw over three shelves takes 4, 9 or nothing.
    std::set<int> redrawn;
    for (int i = 0; i < 50; ++i) {
        LineGenerator generator =
            WithPool({.doubleChance = 1, .sameIdsAtOnceForceAmount = 1}, 3, {{7, 3}, {4, 2}, {9, 1}});
        std::vector<int> ids = generator.DrawLine().pickupIDs;
        // Two of the three sevens stay in the line, so the erase leaves the redrawn entry alone in
        // ids[0].
        ASSERT_EQ(std::erase(ids, 7), 2U);
        redrawn.insert(ids[0]);
        EXPECT_EQ(*generator.Pool().Find(7), 1);
        generator.Pool().Add(5, 1);
        // The slots start as 7, 4, 9, and the third 7 drawn empties slot 0. If the redraw takes
        // the single 9, slot 2 is freed later, so the returned 7 lands there and 5 gets slot 0. If
        // it takes one of the two 4s or nothing, 7 returns to slot 0 and 5 goes to the end. Giving
        // 7 back before the redraw would break the first order.
        EXPECT_EQ(KeysOf(generator.Pool()), (ids[0] == 9 ? std::vector{5, 4, 7} : std::vector{7, 4, 9, 5}));
    }
    EXPECT_THAT(redrawn, ElementsAre(kNoPickup, 4, 9));
}

TEST(Lines, ADrawPastTheEndOfAShrunkenPoolLeavesAGap) {
    TestEngine engine;
    int gaps = 0;
    for (int i = 0; i < 1000; ++i) {
        const LineData line =
            WithPool({.emptyChance = 1, .sameIdsAtOnceForceAmount = 9}, 3, {{0, 1}, {1, 1}}).DrawLine();
        // Two single copies cannot fill three places, so one gap is certain. A line counts when a
        // second one joins it.
        gaps += std::ranges::count(line.pickupIDs, kNoPickup) == 2;
    }
    // Even odds over 1000 lines have a standard deviation of about 16, the root of 1000 * 0.5 *
    // 0.5, so chance alone rarely strays by 60.
    EXPECT_NEAR(gaps, 500, 60);
}

using Generation = BoardFixture;

TEST_F(Generation, EarlyLevelsHideNoFlagAndTakeTheCountriesInOrder) {
    BootIntoLevel({.level = 3});
    // ForLevel(3) has an unknownChance of 0.2, and still no ball may be hidden this early.
    EXPECT_THAT(Board::Balls(), Each(Property(&Pickup::IsUnknown, false)));
    EXPECT_EQ(Board::Balls().front()->visualID, QuelborConfigs::GetAllCountriesForPack().front());
    EXPECT_EQ(Mode().levelGenerator->GetTimeForLevel(), 210);
}

TEST_F(Generation, PredefinedLinesGoToTheShelvesInOrderAndEachIdHidesOneFlag) {
    Prepare(R"({"LevelObject": {"customWidth": 1, "predefinedLines": [[0, 0, 1], [1, -1, 1], [0]],
                                "predefinedDifficulty": {"uids": 50, "unknownChance": 1}},
                "children": [{"extends": "Board/Row"}, {"extends": "Board/Shelf", "position": [0, 1.6]}]})");
    ASSERT_TRUE(game->EnterLevel());
    // The -1 is a gap and the last line has one ball, so seven entries give six ids.
    EXPECT_THAT(Board::AllIds(), ElementsAre(0, 0, 1, 1, 1, 0));
    EXPECT_FALSE(ShelfAt(3).NotEmpty());
    std::vector<bool> unknown;
    for (const Pickup* ball : Board::Balls()) unknown.push_back(ball->Object().Find("QuestionMark")->IsActive());
    // With a chance of 1, one ball of each id is hidden, the first in board order: index 0 for id
    // 0 and index 2 for id 1.
    EXPECT_THAT(unknown, ElementsAre(true, false, true, false, false, false));
    EXPECT_EQ(Mode().levelGenerator->GetTimeForLevel(), 250);
    EXPECT_EQ(Mode().camera->OrthographicSize(), 4);
}

TEST_F(Generation, AVerticalLevelOfThirtyIdsOrMoreWearsEveryCountryAndKeepsItsShelvesInOrder) {
    constexpr int kEveryCountry = -1;
    struct Case {
        bool vertical;
        int uids, distinctIds;
    };
    // Tries the limit from both sides, 30 and 29, and then 30 without the vertical flag, where the
    // ids keep their own number. With 0 uids even a level that is not vertical shows every
    // country.
    for (const Case& test :
         {Case{true, 30, kEveryCountry}, Case{true, 29, 29}, Case{false, 30, 30}, Case{false, 0, kEveryCountry}}) {
        SCOPED_TRACE(test.uids);
        std::vector<std::string> shelves;
        for (int i = 0; i < 8; ++i) {
            const int row = i / 3;
            const int column = i % 3;
            shelves.push_back(fmt::format(R"({{"extends": "Board/Shelf", "name": "S{}", "position": [{}, {}]}})", i,
                                          2.55f * static_cast<float>(column - 1), 1.6f * static_cast<float>(row)));
        }
        Prepare(fmt::format(R"({{"LevelObject": {{"isVertical": {}, "predefinedDifficulty": {{"uids": {},
                                "emptyChance": 0.5, "sameIdsAtOnceForceAmount": 9}}}}, "children": [{}]}})",
                            test.vertical, test.uids, fmt::join(shelves, ", ")));
        ASSERT_TRUE(game->EnterLevel());
        const std::vector<int> ids = Board::AllIds();
        const std::size_t countries = QuelborConfigs::GetAllCountriesForPack().size();
        EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(),
                  test.distinctIds == kEveryCountry ? countries : static_cast<std::size_t>(test.distinctIds));
        std::vector<std::string> order;
        for (const auto& shelf : Board::Shelves()) order.push_back(shelf->Object().Name());
        if (test.vertical) EXPECT_THAT(order, ElementsAre("S0", "S1", "S2", "S3", "S4", "S5", "S6", "S7"));
    }
}

TEST_F(Generation, CountriesRunOutAndComeBackOnlyWithTheLastBallOfTheirId) {
    Start({{{{0, 0, _}}}, {{{0, 1, 1}}}, {{{1}}}});
    LevelGenerator& generator = *Mode().levelGenerator;
    // A copy, since the ball is gone by the time the code is compared.
    const std::string code = Ball(0, 0).visualID;
    // Ids 0 and 1 are on the board and hold a country each, so asking for the ids from 2 up takes
    // all the others.
    for (int id = 2; id < generator.TotalVisualCountriesAvailable(); ++id) generator.GetVisualIdFor(id);
    // Balls of id 0 still stand on the board, so this call alone must not give their country back.
    generator.EqueueDestroyed(0);
    EXPECT_EQ(generator.GetAvailableVisualId(), "RU");
    EXPECT_EQ(generator.GetActiveUIDForWand(), 0);

    // Puts the third 0 beside the two on shelf 0, which clears that id. Its country is free again,
    // and the new id 99 gets that same code.
    Play(1, 0, 0, 2);
    EXPECT_EQ(generator.GetActiveUIDForWand(), 1);
    EXPECT_EQ(generator.GetVisualIdFor(99), code);
    EXPECT_EQ(generator.GetActiveUIDForWand(), 99);
}

TEST_F(Generation, ADeadEndIsABoardWhoseOnlyRoomIsInBoxesAndBehindChains) {
    // Both ids have their three balls, so only room is lacking: shelf 0 is open but full, and the
    // empty shelves are chained or a box.
    Start({{{{0, 1, 1}}}, {{{0, 0, 1}}, "ChainedShelf"}, {{}, "ChainedShelf"}, {{}, "Box"}});
    EXPECT_TRUE(Mode().levelGenerator->IsDeadEnd());

    Apply("Hammer", 1);
    EXPECT_FALSE(Mode().levelGenerator->IsDeadEnd());
}

TEST_F(Generation, AnInvalidTemplateIsNamedInOneError) {
    // Closes the root object that each text opens. The string after it stops inside LevelObject,
    // so a case adds the array and the brace that ends it.
    const std::string shelf = R"("children": [{"extends": "Board/Shelf"}]})";
    const std::string lines = R"({"LevelObject": {"predefinedDifficulty": {}, "predefinedLines": )";
    for (const std::string& text : {
             "{" + shelf,
             std::string{R"({"LevelObject": {}})"},
             R"({"LevelObject": {"predefinedLines": [[0, 0, 0]]}, )" + shelf,
             lines + "[[0, 0, -1, 0]]}, " + shelf,
             lines + "[[0, 0, 1]]}, " + shelf,
             std::string{
                 R"({"LevelObject": {}, "children": [{"extends": "Board/Shelf", "Shelf": {"m_xPositions": [0]}}]})"},
             std::string{R"({"LevelObject": {"colour": 1}})"},
         }) {
        Prepare(text);
        ASSERT_TRUE(game->EnterLevel());
        const std::string address = QuelborConfigs::GetLevelsConfig().otherPrefabs.front().Address();
        // One matcher means exactly one error, so a fault that is reported twice fails as well.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(address))) << text;
        EXPECT_FALSE(Mode().IsWinState());
    }
}

}  // namespace
}  // namespace Testing
