#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Event.h"
#include "toolkit/Scripts/General/Achievements/AchievementsConfig.h"

namespace Tavrik {

/// The player's place on the ladder of each achievement.
class UserAchievementsData {
public:
    /// Replaces any entry of its id.
    void Add(AchievementData a_entry);
    /// Null for an unknown id. A new level is a new entry.
    std::shared_ptr<AchievementData> Get(std::string_view a_id) const;
    int GetUnclaimedRewardsAmount() const;

    std::optional<Item> ClaimReward(const AchievementsConfig& a_config, std::string_view a_id);
    /// Adds to the progress, or sets it, and gives the entry as it then stands. Levels never go down.
    std::shared_ptr<AchievementData> UpdateProgress(const AchievementsConfig& a_config, std::string_view a_id,
                                                    int a_delta, bool a_set);

    void DescribeSaved(SavedFields& a_fields);

    /// The new entry, and the levels gained.
    Engine::Event<const AchievementData&, int> EventOnAchievementLevelUp;
    std::optional<OrderedMap<std::shared_ptr<AchievementData>>> dataTable;  ///< None until the first add.

private:
    void LevelUp(const AchievementData& a_from, AchievementData a_to);
};

}  // namespace Tavrik
