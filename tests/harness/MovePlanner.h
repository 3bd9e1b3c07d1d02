#pragma once

#include <map>
#include <optional>
#include <vector>

#include "tests/harness/Board.h"

namespace Testing {

struct Move {
    Board::Place from;
    Board::Place to;
};

/// Chooses a move as an attentive person would, from the front and hidden lines but never the queues. Unlike a person
/// it sees through question marks. It looks at the board once, when it is made.
class MovePlanner {
public:
    MovePlanner();

    /// Brings three alike together, or else clears a shelf for what is behind it. None when neither is within reach.
    std::optional<Move> BestMove() const;
    /// Moves that hand a ball on to another shelf, for equal balls that are never within reach at the same time.
    std::vector<Move> Relays() const;

private:
    /// A shelf that is in play and, now or in a while, in view.
    struct Seen {
        int Count(int a_id) const;
        /// The first slot within reach that holds this id, which may be that of an empty slot.
        std::optional<Board::Place> Find(int a_id) const;

        Engine::Ref<Quelbor::Shelf> shelf;
        std::vector<int> front;
        std::vector<int> hidden;
        std::vector<bool> withinReach;
        bool hidesMore = false;  ///< Clearing it brings more balls into play.
    };

    bool CanMerge(int a_id) const;
    int FreeSlotsBeside(const Seen& a_shelf) const;
    std::optional<Move> Gather() const;
    std::optional<Move> MoveOnto(const Seen& a_target, const Seen& a_source, int a_id) const;
    std::optional<Move> Uncover() const;
    int UncoverScore(const Seen& a_shelf) const;
    std::optional<Move> MoveAway(const Seen& a_source, int a_id) const;

    std::vector<Seen> m_shelves;
    std::map<int, int> m_inFront;  ///< How many balls of each id stand in front lines.
};

}  // namespace Testing
