#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "tests/harness/BlindNotes.h"
#include "tests/harness/Dice.h"
#include "tests/harness/MovePlanner.h"
#include "tests/support/TestEngine.h"

namespace Testing {

/// Plays the level that is on the screen by touches alone, without boosts.
class BoardPlayer {
public:
    enum class EOutcome {
        Won,
        TimedOut,
        Left,     ///< For the lobby, or by quitting.
        Stalled,  ///< Neither happened in far more time than a level has: a window is open, or the game hangs.
    };

    enum class ESight {
        Seeing,  ///< Sees the flag behind a question mark.
        Blind,   ///< Learns it only from what the board shows, as a person does.
    };

    /// A move begins at most every `a_secondsPerMove`, and never before the board has settled.
    explicit BoardPlayer(TestEngine& a_engine, std::uint64_t a_seed = 1, double a_secondsPerMove = 0,
                         ESight a_sight = ESight::Seeing);

    EOutcome PlayLevel();
    /// Stops once the level has brought that much, or after far more turns than that takes.
    void PlayUntilXP(int a_xp);
    /// Makes a move when it is time for one and there is one; otherwise lets a moment pass. True after a move.
    bool Act();
    /// Presses, carries and releases, following a target that moves.
    void Drag(const Move& a_move);

    /// In this player's life.
    int Moves() const { return m_moves; }
    const std::optional<Move>& LastMove() const { return m_lastMove; }

private:
    bool IsBoardReady() const;
    /// Whether the shelf may yet merge what is in front, from what is seen of it.
    bool MayMerge(const Quelbor::Shelf& a_shelf) const;
    /// Keeps count of how long the front lines have stood as they are.
    void Watch();
    std::optional<Move> ChooseMove();

    TestEngine& m_engine;
    Dice m_dice;
    double m_secondsPerMove;
    double m_sinceLastMove = 0;
    int m_moves = 0;
    std::optional<BlindNotes> m_notes;  ///< Only for a blind player.
    std::vector<Quelbor::Pickup*> m_fronts;
    double m_stillSeconds = 0;
    std::optional<Move> m_lastMove;
};

}  // namespace Testing
