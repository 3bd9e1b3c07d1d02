#include "tests/harness/MovePlanner.h"

#include <algorithm>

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

MovePlanner::MovePlanner() {
    std::vector<Ref<Shelf>> waiting;
    std::ranges::copy_if(Board::Shelves(), std::back_inserter(waiting), WaitsToFall);

    for (const Ref<Shelf>& shelf : Board::Shelves()) {
        if (!shelf->AcceptsDrops() || std::ranges::count(waiting, shelf) > 0) continue;
        Seen& seen = m_shelves.emplace_back();
        seen.shelf = shelf;
        seen.front = Board::IdsOf(shelf->ActivePickups());
        seen.hidden = Board::IdsOf(shelf->HiddenPickups());
        std::erase(seen.hidden, kNoPickup);
        const auto isAbove = [&](const Ref<Shelf>& a_other) { return IsSameColumn(*shelf, *a_other); };
        seen.hidesMore =
            !seen.hidden.empty() || (shelf->Object().Get<ShelfRigidbody>() && std::ranges::any_of(waiting, isAbove));
        for (int slot = 0; slot < std::ssize(seen.front); ++slot) {
            seen.withinReach.push_back(Board::IsWithinReach({shelf, slot}));
            if (seen.front[slot] != kNoPickup) ++m_inFront[seen.front[slot]];
        }
    }
}

std::optional<Move> MovePlanner::BestMove() const {
    const std::optional<Move> move = Gather();
    return move ? move : Uncover();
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
        best.Offer(Move{*from, *to}, 8 * target.Count(a_id) + 4 * !target.hidesMore - target.Count(kNoPickup));
    }
    return best.Get();
}

}  // namespace Testing
