#pragma once

#include <string>
#include <vector>

#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/Utils/Helpers/Polynomials.h"

namespace Tavrik {

/// A place between two levels of a trophy road.
struct TrophyProgress {
    int x = 0;  ///< The threshold of the current level.
    int y = 0;  ///< The progress.
    int z = 0;  ///< The threshold of the next level.

    void DescribeSaved(SavedFields& a_fields) { a_fields.Add("x", x).Add("y", y).Add("z", z); }

    bool operator==(const TrophyProgress&) const = default;
};

/// The thresholds and the rewards of a trophy road.
struct TrophyRoadConfig {
    /// Null for a level without a reward.
    const Item* GetRewardForLevel(int a_level) const;
    /// The thresholds of the level and of the next, rounded with halves to the even neighbour.
    Engine::IVec2 GetLevelBounds(int a_level) const;
    /// The very start of the level.
    TrophyProgress GetLevelBoundsVec3(int a_level) const;

    void Describe(Engine::Fields& a_fields);

    std::string saveKey;
    std::vector<Item> rewards;       ///< By level, from level 0.
    QuadraticFunction requirements;  ///< The progress that a level needs. It rises from level 0 on.
};

}  // namespace Tavrik
