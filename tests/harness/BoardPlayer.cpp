#include "tests/harness/BoardPlayer.h"

#include <algorithm>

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

bool IsSettled(const Ref<Shelf>& a_shelf) {
    const bool outOfPlay =
        !a_shelf->Object().IsActive() || a_shelf->IsLocked() || (a_shelf->IsBox() && !a_shelf->NotEmpty());
    return outOfPlay || (a_shelf->AcceptsDrops() && !Board::IsAboutToMerge(*a_shelf));
}

}  // namespace

BoardPlayer::BoardPlayer(TestEngine& a_engine, std::uint64_t a_seed, double a_secondsPerMove)
    : m_engine(a_engine), m_dice(a_seed), m_secondsPerMove(a_secondsPerMove) {}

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
    const bool isDue = m_sinceLastMove + kFrame / 2 >= m_secondsPerMove;
    const std::optional<Move> move = isDue && IsBoardReady() ? ChooseMove() : std::nullopt;
    if (move) {
        Drag(*move);
        m_sinceLastMove = kDragSeconds;
    }
    m_engine.Advance(kGlanceSeconds);
    m_sinceLastMove += kGlanceSeconds;
    return move.has_value();
}

void BoardPlayer::Drag(const Move& a_move) {
    const Vec2 start = Board::ScreenPoint(a_move.from);
    Vec2 finger = start;
    m_engine.Press(finger);
    for (int frame = 1; frame <= kCarryFrames && a_move.to.shelf; ++frame) {
        finger = glm::mix(start, Board::ScreenPoint(a_move.to), static_cast<float>(frame) / kCarryFrames);
        m_engine.MoveTo(finger);
    }
    m_engine.Release(finger);
    ++m_moves;
}

bool BoardPlayer::IsBoardReady() const {
    const MergeGameMode* gameMode = MergeGameMode::Instance();
    return gameMode && gameMode->GetDragControl().IsOn() && std::ranges::all_of(Board::Shelves(), IsSettled);
}

std::optional<Move> BoardPlayer::ChooseMove() {
    const MovePlanner planner;
    const std::optional<Move> best = planner.BestMove();
    if (best || m_sinceLastMove < kPatienceSeconds) return best;
    const std::vector<Move> relays = planner.Relays();
    if (relays.empty()) return std::nullopt;
    return m_dice.AnyOf(relays);
}

}  // namespace Testing
