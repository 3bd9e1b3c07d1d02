/*
 * Plays a merge level through the engine's touch calls, one turn at a time. Each turn picks a move
 * if one is due and the board is at rest, drags the ball, then lets a glance of game time pass. A
 * blind player also keeps notes and times how long the front lines have stood unchanged, which
 * decides when a line with question marks counts as settled. The order matters: the front lines
 * are compared after time has passed, and a move is chosen only on a settled board.
 */
#include "tests/harness/BoardPlayer.h"

#include <algorithm>
#include <set>

#include "game/Scripts/Gameplay/DragControl.h"
#include "game/Scripts/Gameplay/MergeGameMode.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;

namespace {

constexpr double kGlanceSeconds = 0.1;
constexpr int kCarryFrames = 4;
/// For the press, the carry and the release.
constexpr double kDragSeconds = (kCarryFrames + 2) * kFrame;
/// How long the player waits for a good move to come within reach before it hands a ball on.
constexpr double kPatienceSeconds = 5;
constexpr double kStallSeconds = 1200;
/// After this long, a line that holds a question mark and has not merged will not: a line that arrives merges sooner.
constexpr double kStillSeconds = 0.6;

bool IsOutOfPlay(const Ref<Shelf>& a_shelf) {
    return !a_shelf->Object().IsActive() || a_shelf->IsLocked() || (a_shelf->IsBox() && !a_shelf->NotEmpty());
}

std::vector<Pickup*> Fronts() {
    std::vector<Pickup*> balls;
    for (const Ref<Shelf>& shelf : Board::Shelves()) {
        std::ranges::transform(shelf->ActivePickups(), std::back_inserter(balls), &Ref<Pickup>::Get);
    }
    return balls;
}

}  // namespace

BoardPlayer::BoardPlayer(TestEngine& a_engine, std::uint64_t a_seed, double a_secondsPerMove, ESight a_sight)
    : m_engine(a_engine), m_dice(a_seed), m_secondsPerMove(a_secondsPerMove) {
    if (a_sight == ESight::Blind) m_notes.emplace();
}

BoardPlayer::EOutcome BoardPlayer::PlayLevel() {
    const Ref<MergeGameMode> gameMode = MergeGameMode::Instance();
    const double start = Time::Now(EClock::Real);
    while (gameMode && Time::Now(EClock::Real) - start < kStallSeconds) {
        if (gameMode->IsWinState()) return EOutcome::Won;
        if (gameMode->IsTimedOut()) return EOutcome::TimedOut;
        Act();
    }
    return EOutcome::Stalled;
}

void BoardPlayer::PlayUntilXP(int a_xp) {
    constexpr int kMostTurns = 1000;
    for (int turn = 0; turn < kMostTurns && MergeGameMode::Instance()->XPItem().amount < a_xp; ++turn) Act();
}

bool BoardPlayer::Act() {
    // Half a frame of slack absorbs rounding: eight glances of 0.1 add up to 0.7999999999999999,
    // which would otherwise miss a pace of 0.8 and cost a whole extra glance.
    const bool isDue = m_sinceLastMove + kFrame / 2 >= m_secondsPerMove;
    const std::optional<Move> move = isDue && IsBoardReady() ? ChooseMove() : std::nullopt;
    if (move) {
        Drag(*move);
        m_lastMove = move;
        // The six frames of the drag count towards the pace, which so runs from press to press.
        m_sinceLastMove = kDragSeconds;
    }
    m_engine.Advance(kGlanceSeconds);
    m_sinceLastMove += kGlanceSeconds;
    Watch();
    return move.has_value();
}

void BoardPlayer::Drag(const Move& a_move) {
    const Vec2 start = Board::ScreenPoint(a_move.from);
    Vec2 finger = start;
    m_engine.Press(finger);
    // The target's point is worked out anew for each step, at 1/4, 2/4, 3/4 and 4/4 of the way. If
    // its shelf is gone, the carry ends and the ball is let go where the finger is.
    for (int frame = 1; frame <= kCarryFrames && a_move.to.shelf; ++frame) {
        finger = glm::mix(start, Board::ScreenPoint(a_move.to), static_cast<float>(frame) / kCarryFrames);
        m_engine.MoveTo(finger);
    }
    m_engine.Release(finger);
    ++m_moves;
}

bool BoardPlayer::IsBoardReady() const {
    const MergeGameMode* gameMode = MergeGameMode::Instance();
    const auto isSettled = [this](const Ref<Shelf>& a_shelf) {
        return IsOutOfPlay(a_shelf) || (a_shelf->AcceptsDrops() && !MayMerge(*a_shelf));
    };
    return gameMode && gameMode->GetDragControl().IsOn() && std::ranges::all_of(Board::Shelves(), isSettled);
}

bool BoardPlayer::MayMerge(const Shelf& a_shelf) const {
    if (!m_notes) return Board::IsAboutToMerge(a_shelf);
    // Blind to question marks, the player waits to see whether a full line of one known flag merges.
    const Shelf::Line& line = a_shelf.ActivePickups();
    if (a_shelf.IsLocked() || !a_shelf.NotEmpty() || !a_shelf.IsFull() || std::ssize(line) != kMergeSize) return false;
    std::set<int> known;
    for (const Ref<Pickup>& ball : line) {
        if (!ball->IsUnknown()) known.insert(ball->ID);
    }
    const bool hidesAny = std::ranges::any_of(line, [](const Ref<Pickup>& a_ball) { return a_ball->IsUnknown(); });
    // Two known flags that differ cannot merge, so there is nothing to wait for. One flag beside a
    // question mark holds the board back until six glances in a row have brought no change to the
    // front lines.
    return known.size() <= 1 && (!hidesAny || m_stillSeconds < kStillSeconds);
}

void BoardPlayer::Watch() {
    if (!m_notes) return;
    m_notes->Forget();
    std::vector<Pickup*> fronts = Fronts();
    // Pointers and their order are compared, so a single ball that comes to the front or leaves it
    // starts the count again at 0.
    m_stillSeconds = fronts == m_fronts ? m_stillSeconds + kGlanceSeconds : 0;
    m_fronts = std::move(fronts);
}

std::optional<Move> BoardPlayer::ChooseMove() {
    if (m_notes) m_notes->Look();
    const MovePlanner planner{m_notes ? &*m_notes : nullptr};
    const std::optional<Move> best = planner.BestMove(m_notes ? m_lastMove : std::nullopt);
    if (best || m_sinceLastMove < kPatienceSeconds) return best;
    std::vector<Move> relays = planner.Relays();
    if (relays.empty() && m_notes) relays = planner.Wanders();
    // The dice take a remainder by the size of the list, so an empty one must not reach them.
    if (relays.empty()) return std::nullopt;
    return m_dice.AnyOf(relays);
}

}  // namespace Testing
