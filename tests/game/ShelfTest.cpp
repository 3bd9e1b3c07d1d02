/*
 * Plays small boards move by move and checks where balls end up and how shelves merge, lock, empty
 * and travel. Start lays out shelves as lists of lines, front line first, with _ for an empty
 * slot; Prepare takes the level as JSON and needs EnterLevel after it. Play names the shelf and
 * slot a ball is taken from, then the shelf and slot it is dropped on, and Front, Hidden and
 * AllIds show the outcome. Settle lets movements finish, while short Advance calls look into the
 * middle of them.
 */
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Gameplay/Shelves/ShelfBox.h"
#include "game/Scripts/UI/GameUI/BoxUI.h"
#include "tests/game/BoardFixture.h"
#include "toolkit/Scripts/UI/Panels/UIPopupMessage.h"

namespace Testing {
namespace {

using namespace Engine;
using namespace Quelbor;
using testing::ElementsAre;

class Shelves : public BoardFixture {
protected:
    // The cast to a reference throws when the shelf is not a box, so a wrong index fails instead
    // of reading something else.
    static int Counter(int a_shelf) { return dynamic_cast<ShelfBox&>(ShelfAt(a_shelf)).Counter().Amount(); }

    /// Three shelves in a holder that carries this component.
    void StartMoving(std::string_view a_holder, Vec2 a_spacing) {
        // The shelves sit at minus the spacing, at the origin and at plus the spacing, with one
        // ball of id 0 each. Doubled braces are literal ones, and a_holder is pasted in as a bare
        // JSON member.
        Prepare(fmt::format(R"({{"LevelObject": {{"predefinedLines": [[0], [0], [0]], "predefinedDifficulty": {{}}}},
            "children": [{{{0}, "children": [{{"extends": "Board/FreeShelf", "position": [{1}, {2}]}},
                {{"extends": "Board/FreeShelf"}}, {{"extends": "Board/FreeShelf", "position": [{3}, {4}]}}]}}]}})",
                            a_holder, -a_spacing.x, -a_spacing.y, a_spacing.x, a_spacing.y));
        ASSERT_TRUE(game->EnterLevel());
    }
};

TEST_F(Shelves, ABallGoesToTheNearestFreeSlotOrSwapsWithTheNearestBall) {
    Start({{{{0, 1, _}}}, {{{0, 1, 2}}}, {{{_, 2, _}}}, {{{0, 1, 2}}}});
    Play(0, 0, 0, 2);
    EXPECT_THAT(Front(0), ElementsAre(_, 1, 0));
    Play(0, 2, 2, 0);
    EXPECT_THAT(Front(2), ElementsAre(0, 2, _));
    // The drop is aimed at slot 0, which is taken, but slot 2 is free, so the ball goes there and
    // nothing is swapped.
    Play(0, 1, 2, 0);
    EXPECT_THAT(Front(2), ElementsAre(0, 2, 1));
    // Shelf 1 is full, so the 0 changes places with the 2 it is dropped on, and that 2 goes back
    // to slot 0 of shelf 2.
    Play(2, 0, 1, 2);
    EXPECT_THAT(Front(1), ElementsAre(0, 1, 0));
    EXPECT_THAT(Front(2), ElementsAre(2, 2, 1));

    // Neither within its own full shelf nor beside the board is there a place for it.
    Play(1, 1, 1, 0);
    game->Drag(Ball(1, 1).Body().Object().Position(), {0, -3, 0});
    EXPECT_THAT(Front(1), ElementsAre(0, 1, 0));
}

TEST_F(Shelves, ThreeAlikeMergeAndThenTheLinesBehindMoveUp) {
    Start({{{{0, 0, _}, {4, _, 9}, {4, 4, 9}}}, {{{0, 9, _}}}});
    // Completes 0, 0, 0. The two lines behind then have to move up one place each.
    Play(1, 0, 0, 2);
    EXPECT_THAT(Front(0), ElementsAre(_, _, _));
    EXPECT_EQ(TimesPlayed("Bubble"), 1);
    EXPECT_EQ(game->Platform().HapticTaps(), 1);

    Play(1, 1, 0, 0);
    EXPECT_THAT(Front(1), ElementsAre(_, 9, _)) << "a merging shelf took a drop";
    game->Advance(0.4);
    EXPECT_THAT(Front(0), ElementsAre(4, _, 9));
    EXPECT_THAT(Hidden(0), ElementsAre(4, 4, 9));
    // The new line is already in front, but the shelf stays closed to drops for a moment longer.
    EXPECT_FALSE(ShelfAt(0).AcceptsDrops());
    game->Advance(0.5);
    Play(1, 1, 0, 1);
    EXPECT_THAT(Front(0), ElementsAre(4, 9, 9));
}

TEST_F(Shelves, ABallCaughtAgainAsItLandsHasBeenDroppedAllTheSame) {
    Start({{{{0, 0, _}}}, {{{0, 9, _}}}, {{{9, 9, _}}}});
    // The finger comes down on the ball again before it has settled in its slot.
    const auto dropAndCatch = [&](int a_fromShelf, int a_fromSlot) {
        // Lift follows the drag without any wait, so it takes hold of the ball before the drop has
        // run its course.
        BoardPlayer{*game}.Drag({{ShelfAt(a_fromShelf), a_fromSlot}, {ShelfAt(0), 2}});
        Lift(0, 2);
        game->Advance(1);
    };

    dropAndCatch(1, 1);
    ASSERT_EQ(Board::HeldBall(), &Ball(0, 2));
    // The caught 9 still counts as being in its slot while it is in the hand.
    EXPECT_THAT(Front(0), ElementsAre(0, 0, 9));
    game->MoveTo(Point(2, 2));
    game->Release(Point(2, 2));
    Settle();
    EXPECT_THAT(Front(2), ElementsAre(_, _, _));

    // This time the drop completes 0, 0, 0, so the merge takes the ball out of the hand.
    dropAndCatch(1, 0);
    EXPECT_THAT(Front(0), ElementsAre(_, _, _)) << "three alike stand unmerged while one is in the hand";
    EXPECT_EQ(Board::HeldBall(), nullptr);
    // The finger is still down although its ball is gone; letting go must change nothing, and the
    // two merges have cleared the board.
    game->Release(Point(0, 2));
    EXPECT_EQ(TimesPlayed("Bubble"), 2);
    EXPECT_TRUE(Mode().IsWinState());
}

TEST_F(Shelves, ALineOfThreeAlikeMergesOnceItHasMovedForward) {
    Start({{{{0}, {1, 1, 1}, {2, 2, 2}}}, {{{0}}}, {{{0}}}});
    // Taking the lone 0 away brings up 1, 1, 1, which merges and brings up 2, 2, 2, which merges
    // too. The three 0s are left.
    Play(0, 0, 1, 1);
    Settle();
    EXPECT_THAT(Board::AllIds(), ElementsAre(0, 0, 0));
}

TEST_F(Shelves, OnlyTheFrontLineCanBeTakenEvenWithoutASecondRow) {
    Prepare(R"({"LevelObject": {"predefinedLines": [[0, 0], [-1, -1, 0]], "predefinedDifficulty": {}},
                "children": [{"extends": "Board/Shelf", "Shelf": {"hasSecondRow": false}}]})");
    ASSERT_TRUE(game->EnterLevel());
    // The ball behind is shown, since its slot in front is empty, and still cannot be taken.
    EXPECT_TRUE(ShelfAt(0).HiddenPickups()[2]->IsActive());
    EXPECT_FALSE(CanTake(0, 2));
    EXPECT_TRUE(CanTake(0, 1));
}

TEST_F(Shelves, AChainHoldsThroughBoostsUntilTheFourthMergeAndThenItsTripleMerges) {
    Start({{{{0}, {8, 8, 8}}, "ChainedShelf"},
           {{{0, 0, 1}}},
           {{{1, 1, _}, {_, _, 2}}},
           {{{2, 2, _}, {_, _, 3}}},
           {{{3, 3, _}}},
           {{{7, 7, _}, {7}}}});
    EXPECT_FALSE(CanTake(0, 0));
    // A chained shelf takes no drops either, so the 7 does not join the 0.
    Play(5, 0, 0, 0);
    EXPECT_THAT(Front(0), ElementsAre(0, _, _));

    // The hammer takes the chained shelf's own ball, so that its triple moves forward.
    EXPECT_EQ(game->TextOf("ChainButton/Amount"), "4");
    // Removing the three 0s counts as the first merge, so the chain shows 3 when the loop begins.
    Apply("Hammer", 1);
    for (int shelf = 1; shelf <= 3; ++shelf) {
        Settle();
        EXPECT_EQ(game->TextOf("ChainButton/Amount"), std::to_string(4 - shelf));
        // The triple is in front but must not merge while the chain holds.
        EXPECT_THAT(Front(0), ElementsAre(8, 8, 8));
        EXPECT_FALSE(CanTake(0, 0));
        EXPECT_FALSE(game->Find("ChainBreak"));
        // Each move completes the triple on the next shelf and brings forward the ball needed for
        // the following one: the 1, then the 2, then the 3. The chain goes from 3 to 0.
        Play(shelf, 2, shelf + 1, 2);
    }
    EXPECT_FALSE(ShelfAt(0).IsLocked());
    EXPECT_TRUE(game->Find("ChainBreak"));
    Settle();
    EXPECT_THAT(Board::AllIds(), ElementsAre(7, 7, 7));
}

TEST_F(Shelves, ABoxHandsOutItsBallsInOrderAndTakesNoneBack) {
    Start({{{{3, _, 5}, {7, 7, _}}, "Box"}, {{{3, 3, 5}}}, {{{5, 7, _}}}, {}, {}, {{}, "Box"}});
    // The gaps in the lines are not counted: the box holds 3, 5, 7, 7.
    EXPECT_EQ(Counter(0), 4);
    EXPECT_EQ(Counter(5), 0);
    // Shelf 1 is full, and a box cannot take a ball back in exchange, so the move fails with a
    // haptic tap and a message.
    Play(0, 0, 1, 2);
    EXPECT_EQ(game->Platform().HapticTaps(), 1);
    EXPECT_TRUE(Scenes::Find<Tavrik::UIPopupMessage>());
    Play(2, 0, 0, 0);
    EXPECT_THAT(ShelfAt(0).AllIds(), ElementsAre(3, 5, 7, 7));

    // Faster than the box reopens after each ball.
    for (int taken = 0; taken < 4; ++taken) {
        // The targets are slots 0 and 1 of shelf 3, then slots 0 and 1 of shelf 4, so the order in
        // which the balls come out can be read off the shelves.
        Play(0, 0, 3 + taken / 2, taken % 2);
        EXPECT_EQ(Counter(0), 3 - taken);
        game->Advance(0.2);
    }
    EXPECT_THAT(Front(3), ElementsAre(3, 5, _));
    EXPECT_THAT(Front(4), ElementsAre(7, 7, _));
    Settle();
    // Even an empty box takes no ball.
    Play(2, 0, 0, 0);
    EXPECT_THAT(Front(0), ElementsAre(_));
}

TEST_F(Shelves, ASlotBoxRotatesOnEveryMergeButKeepsALastBallInFront) {
    Start({{{{1, 2, 2}}, "SlotBox"}, {{{2}}, "SlotBox"}, {{{0, 0, _}}}, {{{0, 1, 1}}}});
    // Merges the three 0s. The first box moves its front 1 to the back, giving 2, 2, 1, while the
    // second has a single ball and nothing to turn to.
    Play(3, 0, 2, 2);
    EXPECT_THAT(ShelfAt(0).AllIds(), ElementsAre(2, 2, 1));
    EXPECT_EQ(Counter(0), 3);
    EXPECT_THAT(Front(1), ElementsAre(2));
    EXPECT_EQ(BoardPlayer{*game}.PlayLevel(), BoardPlayer::EOutcome::Won);
}

TEST_F(Shelves, AnEmptiedShelfOfAStackVanishesAndTheOnesAboveFall) {
    Prepare(
        R"({"LevelObject": {"isVertical": true, "predefinedLines": [[0], [0, 1], [0, 1, 1]], "predefinedDifficulty": {}},
                "children": [{"extends": "Board/Floor", "position": [0, -2.6]},
                             {"extends": "Board/FallingShelf", "position": [0, -1.6]}, {"extends": "Board/FallingShelf"},
                             {"extends": "Board/FallingShelf", "position": [0, 1.6]},
                             {"extends": "Board/FallingShelf", "position": [0, 3.2]}]})");
    ASSERT_TRUE(game->EnterLevel());
    // There are three lines for four shelves, so the top one starts empty and is gone at once.
    EXPECT_FALSE(ShelfAt(3).Object().IsActive());
    Settle();
    // Takes the last ball from the bottom shelf. The two above each drop by one place of 1.6, from
    // 0 to -1.6 and from 1.6 to 0.
    Play(0, 0, 1, 2);
    Settle();
    EXPECT_FALSE(ShelfAt(0).Object().IsActive());
    EXPECT_NEAR(ShelfAt(1).Object().Position().y, -1.6, 0.03);
    EXPECT_NEAR(ShelfAt(2).Object().Position().y, 0, 0.03);
}

TEST_F(Shelves, AStoneBallLosesOnePartAMergeFromTheLastToTheFirst) {
    Start({{{{0, 0, 1}}}, {{{0, 1, 1}}}});
    SceneObject& stone = game->Build(R"({"extends": "Board/PickupStone"})");
    const auto stateOf = [&](const char* a_part) { return stone.Find(a_part)->Get<Animator>()->StateName(); };
    // Initialised twice, as a ball that is used again would be; each merge must still cost a
    // single part.
    for (int use = 0; use < 2; ++use) stone.Get<Pickup>()->Init(0, false, true, ShelfAt(0));
    Apply("Hammer", 1);
    // The hammer's first merge drops Stone3 alone, and the second drops Stone2. The empty state
    // name shows that the next part has not started to fall.
    EXPECT_THAT((std::array{stateOf("Stone2"), stateOf("Stone3")}), ElementsAre("", "Fall"));
    Apply("Hammer", 1);
    EXPECT_THAT((std::array{stateOf("Stone1"), stateOf("Stone2")}), ElementsAre("", "Fall"));
    stone.Destroy();
}

TEST_F(Shelves, ConveyorsWrapAtTheirThreshold) {
    struct Case {
        const char* holder;
        Vec2 axis;
        Vec2 range;
    };
    // Each range is 9 long, three shelves at a spacing of 3, so a shelf that wraps comes in one
    // spacing behind the last. A negative speed mirrors the range.
    for (const auto& [holder, axis, range] : {
             Case{R"("MovingShelvesLine": {"m_speed": 3})", {1, 0}, {-2, 7}},
             Case{R"("MovingShelvesLine": {"m_speed": -3})", {1, 0}, {-7, 2}},
             Case{R"("MovingShelvesVertical": {"m_speed": 3, "m_threshold": 5})", {0, 1}, {-4, 5}},
         }) {
        StartMoving(holder, axis * 3.0f);
        game->Advance(2);
        std::vector<float> seen;
        for (int frame = 0; frame < 200; ++frame) {
            game->Step();
            // The projection on the axis lets the same check serve for rows and columns.
            seen.push_back(glm::dot(Vec2{ShelfAt(0).Object().Position()}, axis));
        }
        EXPECT_NEAR(std::ranges::min(seen), range.x, 0.06) << holder;
        EXPECT_NEAR(std::ranges::max(seen), range.y, 0.06) << holder;
    }
}

TEST_F(Shelves, AHeldBallStaysUnderTheFingerWhileItsShelfMovesOn) {
    StartMoving(R"("MovingShelvesLine": {"m_speed": 1})", {3, 0});
    Lift(1, 0);
    const Vec3 held = Ball(1, 0).Object().Position();
    game->Advance(2);
    // At speed 1 the shelf travels on for two seconds, and the ball must not be carried along.
    EXPECT_LT(glm::distance(Ball(1, 0).Object().Position(), held), 0.001f);
}

TEST_F(Shelves, TheWheelStepsRoundAlsoWhileTheGameIsPaused) {
    StartMoving(R"("FerrisWheelLine": {"m_oneMoveTime": 1, "m_positions": [[-3, 0], [0, 0], [3, 0], [0, 3]]})", {3, 0});
    Time::SetScale(0);
    SceneObject& last = ShelfAt(2).Object();
    // On its way round to the start, the last shelf also becomes the first child, while the other
    // two have stepped one position on.
    ASSERT_TRUE(game->AdvanceUntil([&] { return last.SiblingIndex() == 0; }, 2.5));
    EXPECT_NEAR(last.Position().x, -3, 0.1);
    EXPECT_NEAR(ShelfAt(0).Object().Position().x, 0, 0.1);
    EXPECT_NEAR(ShelfAt(1).Object().Position().x, 3, 0.1);
    game->Advance(0.5);
    // Half of a one-second step from -3 to 0, made while the time scale is 0.
    EXPECT_NEAR(last.Position().x, -1.5, 0.1);
}

}  // namespace
}  // namespace Testing
