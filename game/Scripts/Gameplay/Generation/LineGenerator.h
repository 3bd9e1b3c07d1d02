#pragma once

#include <vector>

#include "game/Scripts/Data/DifficultyData.h"
#include "game/Scripts/Data/LevelData.h"
#include "game/Scripts/Gameplay/Generation/SlotMap.h"

namespace Quelbor {

/// Deals three copies of every id into lines. A line draws from a window at the front of the pool, which keeps the
/// copies of an id close together in the level.
class LineGenerator {
public:
    /// There must be at least one shelf.
    LineGenerator(const DifficultyData& a_difficulty, int a_shelfCount);

    /// Empties the pool, giving each shelf a line in turn.
    LevelData GenerateData();
    /// One to three balls, never three alike. The pool must not be empty.
    LineData DrawLine();
    /// The window of a line that is neither forced nor drawn from the whole pool.
    int NaturalWindow() const;

    /// Each id with the number of its copies that are not yet in a line.
    SlotMap<int>& Pool() { return m_uidsLeftToUseDict; }

private:
    int DrawWindow() const;
    int GetRandomPickup(int a_window);
    /// Uses up one copy of the id.
    int ReturnThis(int a_id);
    void GiveBack(int a_id);

    DifficultyData m_difficulty;
    int m_shelfCount;
    SlotMap<int> m_uidsLeftToUseDict;
};

}  // namespace Quelbor
