#pragma once

#include <map>
#include <set>

#include "game/Scripts/Gameplay/Pickup.h"

namespace Testing {

/// What a player who cannot see behind question marks has learnt of them, from nothing but the screen: a question mark
/// that stands in a full front line with two alike, and does not merge with them, is not of their flag.
///
/// A known ball's id stands for its flag, since no two ids on the board wear the same one at a time.
class BlindNotes {
public:
    /// Forgets the balls that have left the board. Called at every glance, so that a ball that the pool hands out
    /// again starts with a clean slate.
    void Forget();
    /// Notes what the full lines tell. Only once the board has stood still for long enough to merge what would.
    void Look();
    bool IsRuledOut(const Quelbor::Pickup& a_questionMark, int a_id) const;

private:
    std::map<const Quelbor::Pickup*, std::set<int>> m_ruledOut;
};

}  // namespace Testing
