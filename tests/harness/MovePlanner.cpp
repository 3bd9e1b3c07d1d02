#include "tests/harness/MovePlanner.h"

#include <algorithm>
#include <set>

#include "game/Scripts/Gameplay/Shelves/ShelfRigidbody.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;

namespace {

/// With this many free slots there is no need to wait for a merge that is out of reach.
constexpr int kPlentyOfRoom = 9;
constexpr float kColumnTolerance = 0.5f;

/// Keeps the best of the moves offered; of equals, the first.
class BestOf {
public:
    void Offer(const std::optional<Move>& a_move, int a_score) {
        if (!a_move || (m_move && a_score <= m_score)) return;
        m_move = a_move;
        m_score = a_score;
    }
    const std::optional<Move>& Get() const { return m_move; }

private:
    std::optional<Move> m_move;
    int m_score = 0;
};

/// It comes into view only when a shelf below it is cleared.
bool WaitsToFall(const Ref<Shelf>& a_shelf) {
    return a_shelf->Object().IsActive() && a_shelf->Object().Get<ShelfRigidbody>() &&
           !Board::IsWithinReach({a_shelf, 1});
}

bool IsSameColumn(const Shelf& a_first, const Shelf& a_second) {
    return std::abs(a_first.Object().Position().x - a_second.Object().Position().x) < kColumnTolerance;
}

}  // namespace

int MovePlanner::Seen::Count(int a_id) const {
    return static_cast<int>(std::ranges::count(front, a_id));
}

std::optional<Board::Place> MovePlanner::Seen::Find(int a_id) const {
    for (int slot = 0; slot < std::ssize(front); ++slot) {
        if (front[slot] == a_id && withinReach[slot]) return Board::Place{shelf, slot};
    }
    return std::nullopt;
}

MovePlanner::MovePlanner(const BlindNotes* a_notes) : m_notes(a_notes) {
    std::vector<Ref<Shelf>> waiting;
    std::ranges::copy_if(Board::Shelves(), std::back_inserter(waiting), WaitsToFall);

    for (const Ref<Shelf>& shelf : Board::Shelves()) {
        if (!shelf->AcceptsDrops() || std::ranges::count(waiting, shelf) > 0) continue;
        Seen& seen = m_shelves.emplace_back();
        seen.shelf = shelf;
        for (const Ref<Pickup>& ball : shelf->ActivePickups()) seen.front.push_back(LabelOf(ball));
        for (const Ref<Pickup>& ball : shelf->HiddenPickups()) {
            if (ball) seen.hidden.push_back(LabelOf(ball));
        }
        const auto isAbove = [&](const Ref<Shelf>& a_other) { return IsSameColumn(*shelf, *a_other); };
        seen.hidesMore =
            !seen.hidden.empty() || (shelf->Object().Get<ShelfRigidbody>() && std::ranges::any_of(waiting, isAbove));
        for (int slot = 0; slot < std::ssize(seen.front); ++slot) {
            seen.withinReach.push_back(Board::IsWithinReach({shelf, slot}));
            if (seen.front[slot] != kNoPickup) ++m_inFront[seen.front[slot]];
        }
        for (const int label : seen.front) {
            if (label != kNoPickup) ++m_inView[label];
        }
        for (const int label : seen.hidden) ++m_inView[label];
    }
}

int MovePlanner::LabelOf(const Ref<Pickup>& a_ball) {
    if (!a_ball) return kNoPickup;
    if (!m_notes || !a_ball->IsUnknown()) return a_ball->ID;
    const int label = kNoPickup - 1 - static_cast<int>(m_questionMarks.size());
    m_questionMarks.emplace(label, a_ball.Get());
    return label;
}

std::optional<Move> MovePlanner::BestMove(const std::optional<Move>& a_undone) const {
    const auto undoes = [&](const Move& a_move) {
        return a_undone && a_move.from.shelf == a_undone->to.shelf && a_move.from.slot == a_undone->to.slot &&
               a_move.to.shelf == a_undone->from.shelf && a_move.to.slot == a_undone->from.slot;
    };
    for (const auto way : {&MovePlanner::Gather, &MovePlanner::Pair, &MovePlanner::Guess, &MovePlanner::Uncover}) {
        const std::optional<Move> move = (this->*way)();
        if (move && !undoes(*move)) return move;
    }
    return std::nullopt;
}

std::vector<Move> MovePlanner::Relays() const {
    std::vector<Move> moves;
    for (const Seen& source : m_shelves) {
        for (const int id : source.front) {
            if (!CanMerge(id) || source.Count(id) > 1) continue;
            for (const Seen& target : m_shelves) {
                if (const std::optional<Move> move = MoveOnto(target, source, id)) moves.push_back(*move);
            }
        }
    }
    return moves;
}

bool MovePlanner::CanMerge(int a_id) const {
    const auto count = m_inFront.find(a_id);
    return count != m_inFront.end() && count->second >= kMergeSize;
}

int MovePlanner::FreeSlotsBeside(const Seen& a_shelf) const {
    int free = -a_shelf.Count(kNoPickup);
    for (const Seen& shelf : m_shelves) free += shelf.Count(kNoPickup);
    return free;
}

std::optional<Move> MovePlanner::Gather() const {
    BestOf best;
    for (const Seen& target : m_shelves) {
        for (const Seen& source : m_shelves) {
            for (const int id : source.front) {
                if (!CanMerge(id) || target.Count(id) == 0) continue;
                if (!source.shelf->IsBox() && source.Count(id) > target.Count(id)) continue;
                // Most of all finish a triple. A ball from a box needs a free slot, so it goes first.
                const bool clearsSource = source.Count(kNoPickup) == kMergeSize - 1 && target.Count(kNoPickup) > 0;
                const int score = 8 * target.Count(id) + 4 * source.shelf->IsBox() + 2 * target.hidesMore +
                                  (clearsSource && source.hidesMore);
                best.Offer(MoveOnto(target, source, id), score);
            }
        }
    }
    return best.Get();
}

/// The move that puts such a ball of the source on the target, or that makes room for it there.
std::optional<Move> MovePlanner::MoveOnto(const Seen& a_target, const Seen& a_source, int a_id) const {
    const std::optional<Board::Place> from = a_source.Find(a_id);
    if (!from || &a_target == &a_source || a_target.shelf->IsBox()) return std::nullopt;
    if (a_target.Count(kNoPickup) > 0) {
        const std::optional<Board::Place> to = a_target.Find(kNoPickup);
        return to ? std::optional<Move>{{*from, *to}} : std::nullopt;
    }
    for (const int other : a_target.front) {
        const std::optional<Board::Place> to = a_target.Find(other);
        // Breaking up a pair that could merge would go round in circles.
        if (!to || other == a_id || (CanMerge(other) && a_target.Count(other) > 1)) continue;
        return a_source.shelf->IsBox() ? MoveAway(a_target, other) : Move{*from, *to};
    }
    return std::nullopt;
}

/// Puts a question mark where a pair lacks its third, when that third is not in view. A question mark that comes out
/// of such a place in exchange is tried in that one's place.
std::optional<Move> MovePlanner::Guess() const {
    BestOf best;
    for (const Seen& target : m_shelves) {
        for (int slot = 0; slot < std::ssize(target.front); ++slot) {
            const std::optional<int> id = PairWanting(target, slot);
            if (!id || !target.withinReach[slot]) continue;
            const int displaced = target.front[slot];
            for (const Seen& source : m_shelves) {
                // A box takes no ball in exchange.
                if (&source == &target || (displaced != kNoPickup && source.shelf->IsBox())) continue;
                for (int from = 0; from < std::ssize(source.front); ++from) {
                    if (!IsQuestionMark(source.front[from]) || !source.withinReach[from]) continue;
                    int chance = Chance(source.front[from], *id);
                    if (chance == 0) continue;
                    if (const std::optional<int> other = PairWanting(source, from); other && displaced != kNoPickup) {
                        chance += Chance(displaced, *other);
                    }
                    best.Offer(Move{{source.shelf, from}, {target.shelf, slot}},
                               8 * chance + 2 * target.hidesMore + source.shelf->IsBox());
                }
            }
        }
    }
    return best.Get();
}

std::optional<int> MovePlanner::PairWanting(const Seen& a_shelf, int a_slot) const {
    const int gap = a_shelf.front[a_slot];
    if (a_shelf.shelf->IsBox() || std::ssize(a_shelf.front) != kMergeSize) return std::nullopt;
    if (gap != kNoPickup && !IsQuestionMark(gap)) return std::nullopt;
    std::set<int> pair;
    for (int slot = 0; slot < kMergeSize; ++slot) {
        if (slot != a_slot) pair.insert(a_shelf.front[slot]);
    }
    const int id = *pair.begin();
    if (pair.size() != 1 || id < 0 || m_inView.at(id) != kMergeSize - 1) return std::nullopt;
    return id;
}

/// Out of a thousand, the fewer the flags that it may still be and the question marks that may still be of the id.
int MovePlanner::Chance(int a_questionMark, int a_id) const {
    constexpr int kCertain = 1000;
    const Pickup& ball = *m_questionMarks.at(a_questionMark);
    if (m_notes->IsRuledOut(ball, a_id)) return 0;
    int flags = 0;
    for (const auto& [id, count] : m_inView) {
        flags += id >= 0 && count < kMergeSize && !m_notes->IsRuledOut(ball, id);
    }
    int questionMarks = 0;
    for (const auto& [label, other] : m_questionMarks) questionMarks += !m_notes->IsRuledOut(*other, a_id);
    return kCertain / std::max(flags * questionMarks, 1);
}

/// Brings two alike together whose third is not in view, beside a free slot or a question mark to try there; or else
/// takes one of them to a shelf where the other can join it.
std::optional<Move> MovePlanner::Pair() const {
    BestOf best;
    if (!m_notes) return best.Get();
    for (const Seen& target : m_shelves) {
        if (target.shelf->IsBox() || std::ssize(target.front) != kMergeSize) continue;
        std::vector<int> known;
        std::ranges::copy_if(target.front, std::back_inserter(known),
                             [&](int a_label) { return a_label != kNoPickup && !IsQuestionMark(a_label); });
        if (known.size() > 1) continue;
        const bool hasRoom = target.Count(kNoPickup) > 0;
        for (const Seen& source : m_shelves) {
            if (&source == &target || (!hasRoom && source.shelf->IsBox())) continue;
            for (const int id : known.empty() ? source.front : known) {
                if (id < 0 || m_inFront.at(id) != kMergeSize - 1 || m_inView.at(id) != kMergeSize - 1) continue;
                if (source.Count(id) != 1 || (known.empty() && target.Count(kNoPickup) < kMergeSize - 1)) continue;
                const std::optional<Board::Place> from = source.Find(id);
                std::optional<Board::Place> to = target.Find(kNoPickup);
                for (int slot = 0; slot < kMergeSize && !to; ++slot) {
                    if (IsQuestionMark(target.front[slot]) && target.withinReach[slot]) to = {{target.shelf, slot}};
                }
                if (!from || !to) continue;
                const bool clearsSource = source.Count(kNoPickup) == kMergeSize - 1;
                best.Offer(Move{*from, *to}, 16 * !known.empty() + 4 * hasRoom +
                                                 2 * (clearsSource && source.hidesMore) + source.shelf->IsBox());
            }
        }
    }
    return best.Get();
}

std::vector<Move> MovePlanner::Wanders() const {
    std::vector<Move> moves;
    for (const Seen& source : m_shelves) {
        for (int slot = 0; slot < std::ssize(source.front); ++slot) {
            if (source.front[slot] == kNoPickup || !source.withinReach[slot]) continue;
            for (const Seen& target : m_shelves) {
                const std::optional<Board::Place> to = target.Find(kNoPickup);
                if (&target != &source && !target.shelf->IsBox() && to) moves.push_back({{source.shelf, slot}, *to});
            }
        }
    }
    return moves;
}

std::optional<Move> MovePlanner::Uncover() const {
    const bool mergeWaits = std::ranges::any_of(m_inFront, [](const auto& a_id) { return a_id.second >= kMergeSize; });
    BestOf best;
    for (const Seen& shelf : m_shelves) {
        const int balls = static_cast<int>(shelf.front.size()) - shelf.Count(kNoPickup);
        if (!shelf.hidesMore || FreeSlotsBeside(shelf) < (mergeWaits ? kPlentyOfRoom : balls)) continue;
        if (std::ranges::any_of(shelf.front, [&](int a_id) { return CanMerge(a_id); }) && !shelf.shelf->IsBox())
            continue;
        for (const int id : shelf.front) {
            if (id != kNoPickup) best.Offer(MoveAway(shelf, id), UncoverScore(shelf) - 3 * balls);
        }
    }
    return best.Get();
}

/// A ball that comes forward takes room, unless it completes a triple.
int MovePlanner::UncoverScore(const Seen& a_shelf) const {
    std::map<int, int> inFront = m_inFront;
    int score = 0;
    for (const int id : a_shelf.hidden) {
        const int count = ++inFront[id];
        score += count == kMergeSize ? 9 : count - 2;
    }
    return score;
}

/// Best to its own kind, and to a shelf that need not be cleared in turn or is far from being so.
std::optional<Move> MovePlanner::MoveAway(const Seen& a_source, int a_id) const {
    const std::optional<Board::Place> from = a_source.Find(a_id);
    BestOf best;
    for (const Seen& target : m_shelves) {
        const std::optional<Board::Place> to = target.Find(kNoPickup);
        if (!from || !to || &target == &a_source) continue;
        // Blind, a question mark that has to go anyway is tried on a pair, and a known ball keeps out of its way.
        const std::optional<int> pair = m_notes ? PairWanting(target, to->slot) : std::nullopt;
        const int tries = !pair ? 0 : IsQuestionMark(a_id) && Chance(a_id, *pair) > 0 ? 1 : -1;
        best.Offer(Move{*from, *to},
                   8 * target.Count(a_id) + 8 * tries + 4 * !target.hidesMore - target.Count(kNoPickup));
    }
    return best.Get();
}

}  // namespace Testing
