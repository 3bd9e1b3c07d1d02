/*
 * Examines the whole board at the end of each frame and collects the rules that it finds broken.
 * Rules that must hold in every frame go through Expect; those that an animation may break for a
 * moment go through ExpectSoon, which allows them kTimeToSettle. What is known of the current
 * level lives in m_watch and starts afresh with each game mode, while the violations, the frame
 * count and the hash run on across levels. The hash takes in the shelves' front and hidden lines
 * frame by frame, so it depends on the course of the game and not just on its end.
 */
#include "tests/harness/BoardChecker.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"
#include "game/Scripts/Gameplay/Pickup.h"
#include "game/Scripts/Gameplay/Shelves/ShelfBox.h"
#include "game/Scripts/General/QuelborStatics.h"
#include "game/Scripts/UI/GameUI/BoxUI.h"
#include "tests/harness/Board.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;

namespace {

/// Seconds of game time; longer than any animation of a ball.
constexpr double kTimeToSettle = 1.5;
constexpr float kSlotTolerance = 0.001f;
constexpr std::uint64_t kHashPrime = 1099511628211ULL;

// Shelves and balls both have to carry a collider, as it is used without a check.
bool CanBeTouched(const Component& a_part) {
    return a_part.Object().Get<Collider>()->IsActiveAndEnabled();
}

}  // namespace

BoardChecker::BoardChecker(TestEngine& a_engine) {
    a_engine.e_onFrameEnded.Subscribe(*this, &BoardChecker::Check);
}

void BoardChecker::Check() {
    ++m_frames;
    MergeGameMode* gameMode = MergeGameMode::Instance();
    if (!gameMode || Board::Shelves().empty()) return;
    // A new level is known by its new game mode. This comes before the checks, which need the
    // number of balls to expect.
    if (m_watch.gameMode != gameMode) BeginLevel(*gameMode);

    // Moves the faults of the last frame aside and leaves an empty map for this one. A fault that
    // does not come up again is thereby forgotten.
    m_watch.faultsLastFrame = std::exchange(m_watch.faults, {});
    CheckCounts();
    for (const Ref<Shelf>& shelf : Board::Shelves()) CheckShelf(*shelf);
    CheckFlags();
    CheckForStrays();
}

void BoardChecker::BeginLevel(MergeGameMode& a_gameMode) {
    m_watch = {};
    m_watch.gameMode = a_gameMode;
    // Queued balls count too, so balls that move up from the queue do not change the sum.
    m_watch.expectedBalls = static_cast<int>(Board::AllIds().size());
    m_watch.lastMerge = Time::Now();
    // Each merge takes three balls away, so 12 expected become 9. It also restarts the wait for
    // strays and lets them be sought once more.
    a_gameMode.e_onMergeEvent.Subscribe(*this, [this] {
        m_watch.expectedBalls -= kMergeSize;
        m_watch.lastMerge = Time::Now();
        m_watch.straysSought = false;
    });
}

void BoardChecker::CheckCounts() {
    const std::vector<int> ids = Board::AllIds();
    Expect(std::ssize(ids) == m_watch.expectedBalls, "a ball was lost or doubled");
    std::map<int, int> copies;
    for (const int id : ids) ++copies[id];
    // Balls leave only in threes of one id, so a count of 3 or 6 can be cleared, while 4 would
    // leave one over for good.
    for (const auto& [id, count] : copies) Expect(count % kMergeSize == 0, "an id is not there in threes");
    // A merge that was under way when the player left may empty the board on the way out.
    Expect(m_watch.gameMode->IsWinState() || m_watch.gameMode->IsLeft() || !ids.empty(),
           "no ball is left, but the level is not won");
    Expect(!m_watch.gameMode->IsWinState() || ids.empty(), "the level is won, but balls are left");
}

void BoardChecker::CheckShelf(const Shelf& a_shelf) {
    for (const bool inFront : {true, false}) {
        const Shelf::Line& line = inFront ? a_shelf.ActivePickups() : a_shelf.HiddenPickups();
        for (int slot = 0; slot < std::ssize(line); ++slot) {
            // Empty slots go into the hash as well, so that the same balls in other slots give
            // another value.
            Mix(line[slot] ? line[slot]->ID : kNoPickup);
            if (line[slot]) CheckBall(*line[slot], a_shelf, slot, inFront);
        }
    }
    const auto held = std::ssize(a_shelf.AllIds());
    // Held counts all lines and the queue. An empty front with balls behind it is fine only while
    // the next line is moving up.
    ExpectSoon(a_shelf.NotEmpty() || held == 0, &a_shelf, "balls are stranded behind an empty front line");
    ExpectSoon(!Board::IsAboutToMerge(a_shelf), &a_shelf, "three alike stand unmerged");
    Expect(!a_shelf.IsLocked() || !CanBeTouched(a_shelf), "a locked shelf takes drops");
    if (const auto* box = dynamic_cast<const ShelfBox*>(&a_shelf)) {
        // The counter includes the balls still queued in the box, not only those in sight.
        Expect(box->Counter().Amount() == held, "a box's counter is wrong");
        Expect(held > 0 || !CanBeTouched(a_shelf), "an empty box takes drops");
    }
}

void BoardChecker::CheckBall(const Pickup& a_ball, const Shelf& a_shelf, int a_slot, bool a_inFront) {
    Expect(a_ball.CurrentShelf() == &a_shelf && a_ball.PosOnShelf() == a_slot &&
               a_ball.Object().IsWithin(a_shelf.Object()) && a_shelf.IsInFront(a_ball) == a_inFront,
           "a ball is in two places");
    const bool playable = a_inFront && !a_shelf.IsLocked();
    // The two directions differ: a ball out of play must never be touchable, whereas one that has
    // just come to the front may take a moment.
    Expect(playable || !CanBeTouched(a_ball), "a hidden or locked ball can be picked up");
    ExpectSoon(!playable || CanBeTouched(a_ball), &a_ball, "a ball in front cannot be picked up");

    // A ball counts as in hand only while a finger is down. Once released, it has the settling
    // time to reach its slot.
    const bool inHand = Board::HeldBall() == &a_ball && Input::FirstTouch();
    const float offset = glm::distance(a_ball.Object().LocalPosition(), Vec3{a_shelf.PositionByIdx(a_slot), 0, 0});
    ExpectSoon(inHand || offset < kSlotTolerance, &a_ball, "a ball is not in its slot");
    ExpectSoon(a_ball.Body().IsActiveAndEnabled() && a_ball.Object().LocalScale().x > 1 - kSlotTolerance, &a_ball,
               "a ball is not shown in full");
    const Sprite* flag = a_ball.GetSprite();
    ExpectSoon(flag && flag->address == QuelborStatics::GetFlagPath(a_ball.visualID), &a_ball,
               "a ball shows another flag than its own");
}

void BoardChecker::CheckFlags() {
    std::map<int, std::string_view> codeOfId;
    std::map<std::string_view, int> idOfCode;
    for (const Pickup* ball : Board::Balls()) {
        // If the key is there already, emplace changes nothing and returns the first entry, so
        // each later ball is compared with the first of its id. The second map does the same from
        // flag to id.
        Expect(codeOfId.emplace(ball->ID, ball->visualID).first->second == ball->visualID, "an id has two flags");
        Expect(idOfCode.emplace(ball->visualID, ball->ID).first->second == ball->ID, "two ids share a flag");
    }
}

void BoardChecker::CheckForStrays() {
    // Looks through the scene once after each merge, and not before the merged balls have had time
    // to disappear.
    if (m_watch.straysSought || Time::Now() - m_watch.lastMerge < kTimeToSettle) return;
    m_watch.straysSought = true;
    const std::vector<Pickup*> onShelves = Board::Balls();
    for (const Pickup* ball : Scenes::FindAll<Pickup>()) {
        // A count of 0 is a ball without a shelf, and 2 is one that stands on the shelves twice.
        Expect(std::ranges::count(onShelves, ball) == 1, "a ball is shown that no shelf holds");
    }
}

void BoardChecker::Expect(bool a_holds, std::string_view a_otherwise) {
    // Each rule is reported once a level, or a lasting fault would add an entry in every frame.
    if (a_holds || std::ranges::count(m_watch.reported, a_otherwise) > 0) return;
    m_watch.reported.push_back(a_otherwise);
    m_violations.emplace_back(a_otherwise);
}

void BoardChecker::ExpectSoon(bool a_holds, const void* a_subject, std::string_view a_otherwise) {
    if (a_holds) return;
    // Keeps the time at which the fault was first seen, or takes the present if it is new. A fault
    // seen from 10.0 on still passes at 11.4 and is reported at 11.5; a single frame without it
    // starts the count again.
    const double since = m_watch.faultsLastFrame.try_emplace({a_subject, a_otherwise}, Time::Now()).first->second;
    m_watch.faults[{a_subject, a_otherwise}] = since;
    Expect(Time::Now() - since < kTimeToSettle, a_otherwise);
}

void BoardChecker::Mix(int a_value) {
    // The cast keeps a negative id such as the -1 of an empty slot within 32 bits. Multiplying
    // after each value makes the order count.
    m_hash = (m_hash ^ static_cast<std::uint32_t>(a_value)) * kHashPrime;
}

}  // namespace Testing
