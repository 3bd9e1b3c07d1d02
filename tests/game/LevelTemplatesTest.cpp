/*
 * Loads the shipped level templates one after another and checks that their shelves can be
 * reached, look right in motion and come in a fair order. Each `LevelTrial` runs a game on one
 * template, and `Board` reads the shelves of that running game, so a trial has to live as long as
 * its shelves are looked at. `FindLayoutFaults` watches a board over time and `MeetNewKinds` keeps
 * track of the kinds of shelf seen so far. The last three tests pick shelves of single templates
 * by index and so depend on how those are laid out.
 */
#include <algorithm>
#include <set>

#include <gmock/gmock.h>

#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "game/Scripts/Gameplay/Shelves/AdChain.h"
#include "game/Scripts/Gameplay/Shelves/FerrisWheelLine.h"
#include "game/Scripts/Gameplay/Shelves/MovingShelves.h"
#include "game/Scripts/Gameplay/Shelves/ShelfRigidbody.h"
#include "game/Scripts/Gameplay/Shelves/ShelfSlots.h"
#include "game/Scripts/General/QuelborConfigs.h"
#include "tests/harness/BoardPlayer.h"
#include "tests/harness/LevelTrial.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using testing::IsEmpty;

constexpr IVec2 kShortestScreen{540, 960};
constexpr IVec2 kTallestScreen{540, 1260};
// Sizes are in world units, like the positions they are compared with. A box is as tall as a shelf
// but less than half as wide.
constexpr Vec2 kShelfSize{2.55f, 1.6f};
constexpr Vec2 kBoxSize{1.1f, 1.6f};

Vec2 PositionOf(const Ref<Shelf>& a_shelf) {
    return Vec2{a_shelf->Object().Position()};
}

Vec2 SizeOf(const Shelf& a_shelf) {
    return a_shelf.IsBox() ? kBoxSize : kShelfSize;
}

/// Some corner of a shelf at that place is on the screen and not behind scenery.
bool IsInSight(Vec2 a_center) {
    // Signs that are scaled by half the size: around a centre at 0, 0 the corners lie at 1.275 to
    // either side and 0.8 up and down.
    const Vec2 corners[] = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    return std::ranges::any_of(corners, [=](Vec2 a_corner) {
        const Vec2 point = a_center + a_corner * kShelfSize / 2.0f;
        // The screen is measured in pixels, so the point is converted for this check, while the
        // scenery is asked about the point in world units.
        return Rect{Vec2{0}, Screen::Size()}.Contains(GameDriver::ToScreen(Vec3{point, 0})) &&
               !Physics::OverlapPoint(point, Physics::LayerMask("Cover"));
    });
}

bool Overlap(const Ref<Shelf>& a_first, const Ref<Shelf>& a_second) {
    // The gap is the distance of the centres less half of both sizes, and shelves overlap where it
    // is negative on both axes. Two shelves at one height and 2.6 apart have a gap of 0.05 and are
    // clear; at 2.45 it is -0.10, beyond the tolerance, and counts.
    constexpr float kTolerance = 0.05f;
    const Vec2 gap =
        glm::abs(PositionOf(a_first) - PositionOf(a_second)) - (SizeOf(*a_first) + SizeOf(*a_second)) / 2.0f;
    return gap.x < -kTolerance && gap.y < -kTolerance;
}

/// What a player would hold against the board, in the time that its slowest shelves take to come round.
std::set<std::string> FindLayoutFaults(GameDriver& a_game) {
    constexpr double kGlance = 0.05;
    // 740 glances of 0.05 s watch a moving board for 37 s. A board without moving shelves gets a
    // single glance.
    constexpr int kGlancesPerRound = 740;
    constexpr float kShortestJump = 1;
    const bool moves = Scenes::Find<MovingShelves>() || Scenes::Find<FerrisWheelLine>();
    while (AdChain* chain = Scenes::Find<AdChain>()) chain->DisableChain();

    std::vector<Ref<Shelf>> shelves = Board::Shelves();
    std::erase_if(shelves, [](const Ref<Shelf>& a_shelf) { return !a_shelf->Object().IsActive(); });
    std::vector<Board::Place> unreached;
    for (const Ref<Shelf>& shelf : shelves) {
        // The upper shelves of a stack come down to where the lower ones stand.
        if (shelf->Object().Get<ShelfRigidbody>() && PositionOf(shelf).y > 4) continue;
        // Empty slots of the front line count too, since a ball must be able to get there.
        for (int slot = 0; slot < std::ssize(shelf->ActivePickups()); ++slot) unreached.push_back({shelf, slot});
    }

    std::set<std::string> faults;
    for (int glance = 0; glance < (moves ? kGlancesPerRound : 1); ++glance) {
        std::vector<Vec2> before;
        // Taken before the step and matched by index below, so `shelves` must keep its order and
        // length from here on.
        std::ranges::transform(shelves, std::back_inserter(before), PositionOf);
        a_game.Step(kGlance);
        // A slot needs to be within reach at one glance alone, and is not looked at again after
        // that.
        std::erase_if(unreached, Board::IsWithinReach);
        for (std::size_t i = 0; i < shelves.size(); ++i) {
            const Vec2 now = PositionOf(shelves[i]);
            // More than one unit in 0.05 s is a leap, not a ride. It may happen when both its ends
            // are hidden, as when a shelf starts its round again.
            if (glm::distance(now, before[i]) > kShortestJump && (IsInSight(now) || IsInSight(before[i]))) {
                faults.insert("a shelf jumps in sight");
            }
            for (std::size_t other = 0; other < i; ++other) {
                if (Overlap(shelves[i], shelves[other])) faults.insert("two shelves overlap");
            }
        }
    }
    if (!unreached.empty()) faults.insert("a slot never comes within reach");
    return faults;
}

/// The kinds of shelf on the board that are not among those met, and are from now on.
std::vector<std::string> MeetNewKinds(std::set<std::string>& o_met) {
    // A box with slots is a kind of its own. Without this second condition such a board would
    // bring two new kinds at once.
    const auto isPlainBox = [](const Ref<Shelf>& a_shelf) {
        return a_shelf->IsBox() && !a_shelf->Object().Get<ShelfSlots>();
    };
    const std::pair<const char*, bool> kinds[] = {
        {"chain", Scenes::Find<AdChain>() != nullptr},
        {"box", std::ranges::any_of(Board::Shelves(), isPlainBox)},
        {"slot box", Scenes::Find<ShelfSlots>() != nullptr},
        {"train", Scenes::Find<MovingShelvesLine>() != nullptr},
        {"lift", Scenes::Find<MovingShelvesVertical>() != nullptr},
        {"wheel", Scenes::Find<FerrisWheelLine>() != nullptr},
        {"stack", Scenes::Find<ShelfRigidbody>() != nullptr},
    };
    std::vector<std::string> fresh;
    for (const auto& [kind, isThere] : kinds) {
        // The order of the two conditions matters: a kind that is not on the board must not be
        // entered. `second` is true when the kind was not yet in the set, so each is reported
        // once.
        if (isThere && o_met.insert(kind).second) fresh.emplace_back(kind);
    }
    return fresh;
}

TEST(LevelTemplates, KeepEverySlotWithinReachAndEveryJumpOutOfSightOnAnyScreen) {
    for (const std::string& address : LevelTrial::ShippedTemplates()) {
        for (const IVec2 screen : {kShortestScreen, kTallestScreen}) {
            SCOPED_TRACE(fmt::format("{} at a height of {}", address, screen.y));
            LevelTrial trial{address, {.level = LevelTrial::kHardLevel, .device = {.screenSize = screen}}};
            EXPECT_THAT(Board::AllIds(), testing::Not(IsEmpty()));
            EXPECT_THAT(FindLayoutFaults(trial.Game()), IsEmpty());
            EXPECT_THAT(trial.Problems(), IsEmpty());
        }
    }
}

TEST(LevelTemplates, BringEachKindOfShelfAloneOnAnEasyLevelThatCanBeWon) {
    constexpr int kDifficulties = 5;
    const std::vector<std::string> addresses = LevelTrial::ShippedTemplates();
    std::set<std::string> met;
    for (int level = 1; level < std::ssize(addresses); ++level) {
        SCOPED_TRACE(addresses[level]);
        LevelTrial trial{addresses[level], {.level = level}};
        const std::vector<std::string> fresh = MeetNewKinds(met);
        if (fresh.empty()) continue;
        EXPECT_THAT(fresh, testing::SizeIs(1));
        // The remainder gives the step within a round of five, and 0 and 1 are the easy ones: a
        // new kind may come at level 5 or 6, but not at 7.
        EXPECT_LE(level % kDifficulties, 1);
        EXPECT_TRUE(trial.Play().cleared);
        EXPECT_THAT(trial.Problems(), IsEmpty());
    }
    // One for each entry of the table in `MeetNewKinds`, so a kind added there changes this
    // number.
    EXPECT_THAT(met, testing::SizeIs(7));

    const GameDriver game;
    // With 20 templates, levels 3 and 23 share both template and step. With 21 the template of
    // level 3 would return at level 24, one step further on.
    EXPECT_EQ(QuelborConfigs::GetLevelsConfig().otherPrefabs.size() % kDifficulties, 0)
        << "a template would fall on another step of the five each time round";
}

TEST(LevelTemplates, AShelfBehindTheAwningNeitherGivesNorTakesABall) {
    LevelTrial trial{"Levels/Stacks", {.level = LevelTrial::kHardLevel}};
    const Ref<Shelf> low = Board::Shelves().at(1);
    const Ref<Shelf> covered = Board::Shelves().at(16);
    const auto firstBall = [](const Ref<Shelf>& a_shelf) {
        return Board::Place{a_shelf, a_shelf->Pickups().front()->PosOnShelf()};
    };
    const std::vector<int> before = Board::IdsOf(covered->ActivePickups());
    // Both moves are worked out before the first is played. One drags a ball to the covered shelf
    // and the other drags one away, and neither may change what it holds.
    for (const Move& move : {Move{firstBall(low), {covered, 1}}, Move{firstBall(covered), {low, 1}}}) {
        BoardPlayer{trial.Game()}.Drag(move);
        trial.Game().Advance(1);
        EXPECT_EQ(Board::IdsOf(covered->ActivePickups()), before);
    }
}

TEST(LevelTemplates, TheTallestStacksStaySquareWhileTheyAreClearedFromBelow) {
    LevelTrial trial{"Levels/Avalanche", {.level = LevelTrial::kHardLevel}};
    const Vec2 corner = PositionOf(Board::Shelves().front());
    const Ref<Shelf> high = Board::Shelves().at(30);
    const float start = PositionOf(high).y;
    BoardPlayer player{trial.Game()};
    // Ends after 20 moves; the limit of 1000 turns keeps a player that finds no more moves from
    // looping for ever.
    for (int turn = 0; turn < 1000 && player.Moves() < 20; ++turn) player.Act();
    trial.Game().Advance(4);

    EXPECT_LT(PositionOf(high).y, start - 1);
    for (const Ref<Shelf>& shelf : Board::Shelves()) {
        if (!shelf->Object().IsActive()) continue;
        // Counts in columns of 2.6 and rows of 1.6 from the first shelf's place before play: 5.2
        // to the right and 3.2 up is cell 2, 2. A shelf that has slid or tilted out of line gives
        // a fraction.
        const Vec2 cell = (PositionOf(shelf) - corner) / Vec2{2.6f, kShelfSize.y};
        EXPECT_LT(glm::distance(cell, glm::round(cell)), 0.08f);
    }
    EXPECT_THAT(trial.Problems(), IsEmpty());
}

TEST(LevelTemplates, TheWheelsSpokesKeepPaceWithItsCabinsThroughAPause) {
    LevelTrial trial{"Levels/FerrisWheel", {.level = LevelTrial::kHardLevel}};
    const SceneObject& spokes = *GameDriver::Find("Spokes");
    const SceneObject& cabin = GameDriver::Find("Cabins")->Child(0);
    // The middle round runs with time stopped. Spokes that turned on through it would be 13 s
    // ahead of the cabins, and the last round shows whether both go on together.
    for (const float timeScale : {1.0f, 0.0f, 1.0f}) {
        Time::SetScale(timeScale);
        trial.Game().Advance(13);
        // Made a unit vector so that the wheel's radius drops out and the two directions alone are
        // compared.
        const Vec3 toCabin = glm::normalize(cabin.Position() - spokes.Position());
        EXPECT_LT(glm::distance(toCabin, spokes.Rotation() * Vec3{0, 1, 0}), 0.05f);
    }
}

}  // namespace
}  // namespace Testing
