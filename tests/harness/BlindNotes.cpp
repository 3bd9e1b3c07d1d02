/*
 * Keeps, for each question mark on the board, the ids that it cannot have, worked out from full
 * lines that did not merge. Look adds to the notes, Forget drops those of balls that are gone, and
 * IsRuledOut answers from them without changing them.
 */
#include "tests/harness/BlindNotes.h"

#include <algorithm>

#include "tests/harness/Board.h"

namespace Testing {

using namespace Engine;
using namespace Quelbor;

void BlindNotes::Forget() {
    const std::vector<Pickup*> balls = Board::Balls();
    std::erase_if(m_ruledOut, [&](const auto& a_note) { return std::ranges::count(balls, a_note.first) == 0; });
}

void BlindNotes::Look() {
    for (const Ref<Shelf>& shelf : Board::Shelves()) {
        if (shelf->IsBox() || !shelf->AcceptsDrops() || !shelf->IsFull()) continue;
        const Shelf::Line& line = shelf->ActivePickups();
        const auto isUnknown = [](const Ref<Pickup>& a_ball) { return a_ball->IsUnknown(); };
        const auto questionMark = std::ranges::find_if(line, isUnknown);
        // With two unknown balls the line proves nothing about either.
        if (std::ranges::count_if(line, isUnknown) != 1) continue;
        std::set<int> known;
        for (const Ref<Pickup>& ball : line) {
            if (!ball->IsUnknown()) known.insert(ball->ID);
        }
        // A line of 7, 7 and a question mark rules out 7 for it; 7, 3 and a question mark rules
        // out nothing, as those would not merge anyway.
        if (known.size() == 1) m_ruledOut[questionMark->Get()].insert(*known.begin());
    }
}

bool BlindNotes::IsRuledOut(const Pickup& a_questionMark, int a_id) const {
    const auto note = m_ruledOut.find(&a_questionMark);
    return note != m_ruledOut.end() && note->second.contains(a_id);
}

}  // namespace Testing
