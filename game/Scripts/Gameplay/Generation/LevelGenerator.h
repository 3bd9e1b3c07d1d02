#pragma once

#include <deque>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/Scripts/Data/DifficultyData.h"
#include "game/Scripts/Data/LevelData.h"
#include "game/Scripts/Gameplay/Generation/SlotMap.h"

namespace Quelbor {

class LevelObject;
class Shelf;

/// Builds the level for a level number, and answers what the game asks about the board as a whole.
class LevelGenerator final : public Engine::Component {
public:
    /// An invalid template is named in one error and leaves the board empty.
    void GenerateFor(int a_level);

    /// Boxes included, in the order in which they were filled.
    const std::vector<Engine::Ref<Shelf>>& GetShelves() const { return m_shelves; }
    const DifficultyData& Difficulty() const { return m_difficultyData; }
    int TotalVisualCountriesAvailable() const { return m_totalVisualCountriesAvailable; }
    /// In seconds.
    double GetTimeForLevel() const;

    bool LevelComplete() const;
    /// No shelf has a slot that a ball could be moved to.
    bool IsDeadEnd() const;

    /// True once for each id that was chosen to hide its flag.
    bool CanMakeThisUnknown(int a_pickupId);
    /// True as many times as the level has locked shelves.
    bool CanLockShelf();

    /// The id's country code, which it is given when first asked for.
    std::string GetVisualIdFor(int a_id);
    std::string GetAvailableVisualId();
    /// Frees the id's country code, unless a ball of that id is left somewhere.
    void EqueueDestroyed(int a_destroyedUID);
    int GetActiveUIDForWand() const;

private:
    bool BuildTemplate();
    LevelData CreateLines();
    /// Chooses the ids whose first ball will hide its flag.
    void AddUnknowns();
    void FillInShelves(LevelData a_lines, std::vector<std::string> a_countries);

    DifficultyData m_difficultyData;
    std::vector<Engine::Ref<Shelf>> m_shelves;
    std::vector<Engine::Ref<Shelf>> m_boxes;
    int m_level = 0;
    std::vector<int> m_unknowns;
    Engine::Ref<LevelObject> m_levelObject;
    std::deque<std::string> m_availableVisuals;
    SlotMap<std::string> m_uidsToVisualIDsDict;
    int m_totalVisualCountriesAvailable = 30;
};

}  // namespace Quelbor
