#pragma once

#include <vector>

#include "engine/assets/Template.h"
#include "toolkit/Scripts/General/Items/Item.h"

namespace Engine {
class Fields;
}

namespace Quelbor {

struct DifficultyData;

/// The levels' templates and difficulty, what the tutorial brings, and what the chest holds.
struct LevelsConfig {
    DifficultyData GenerateDifficultyForLevel(int a_lvl) const;
    /// Draws each "Random" boost anew. A hat is the next one that the player lacks, and left out when there is none.
    std::vector<Tavrik::Item> GetChestRewards() const;

    void Describe(Engine::Fields& a_fields);

    std::vector<Tavrik::Item> tutorialItems;  ///< One for each tutorial level.
    std::vector<Engine::Template> tutorialPrefabs;
    std::vector<Engine::Template> otherPrefabs;  ///< Used in turn after the tutorial.
    std::vector<Tavrik::Item> chestRewards;
};

}  // namespace Quelbor
