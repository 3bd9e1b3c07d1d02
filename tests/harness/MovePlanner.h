#pragma once

#include <map>
#include <optional>
#include <vector>

#include "tests/harness/BlindNotes.h"
#include "tests/harness/Board.h"

namespace Testing {

struct Move {
    Board::Place from;
    Board::Place to;
};

/// Chooses a move as an attentive person would, from the front and hidden lines but never the queues. It looks at the
/// board once, when it is made.
///
/// Without notes it sees through question marks. With them it is blind to their flags, as a person is: a question
/// mark is a ball of its own kind, which it tries on a pair that lacks its third, and the notes say where it has
/// failed.
class MovePlanner {
public:
    explicit MovePlanner(const BlindNotes* a_notes = nullptr);

    /// Brings three alike together, or else tries a question mark on a pair, or else clears a shelf for what is behind
    /// it. None when none of that is within reach.
    /// A move that would take back `a_undone` gives way to the next kind of move.
    std::optional<Move> BestMove(const std::optional<Move>& a_undone = std::nullopt) const;
    /// Moves that hand a ball on to another shelf, for equal balls that are never within reach at the same time.
    std::vector<Move> Relays() const;
    /// Any ball within reach into any free slot of another shelf: what is left when nothing else comes to mind.
    std::vector<Move> Wanders() const;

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

    /// The id that a plan knows the ball by: its own, or one of the ball's own below every id when it is hidden.
    int LabelOf(const Engine::Ref<Quelbor::Pickup>& a_ball);
    bool IsQuestionMark(int a_label) const { return m_questionMarks.contains(a_label); }
    bool CanMerge(int a_id) const;
    int FreeSlotsBeside(const Seen& a_shelf) const;
    std::optional<Move> Gather() const;
    std::optional<Move> MoveOnto(const Seen& a_target, const Seen& a_source, int a_id) const;
    std::optional<Move> Guess() const;
    std::optional<Move> Pair() const;
    /// The id of the pair beside that slot, when the slot is free or holds a question mark and the pair's third is not
    /// in view.
    std::optional<int> PairWanting(const Seen& a_shelf, int a_slot) const;
    /// How likely the question mark is of that id, higher for likelier; 0 when it cannot be.
    int Chance(int a_questionMark, int a_id) const;
    std::optional<Move> Uncover() const;
    int UncoverScore(const Seen& a_shelf) const;
    std::optional<Move> MoveAway(const Seen& a_source, int a_id) const;

    const BlindNotes* m_notes;
    std::vector<Seen> m_shelves;
    std::map<int, int> m_inFront;  ///< How many balls of each id stand in front lines.
    std::map<int, int> m_inView;   ///< And in hidden lines.
    std::map<int, const Quelbor::Pickup*> m_questionMarks;
};

}  // namespace Testing
