#pragma once

#include <optional>
#include <string>
#include <vector>

#include "toolkit/Scripts/General/Items/Item.h"
#include "toolkit/Scripts/Utils/Saving/DateText.h"

namespace Tavrik {

class AchievementsConfig;

/// One level of an achievement: a rung of its ladder, or the player's place on it.
struct AchievementData {
    int GetUnclaimedRewardsAmount() const { return unclaimedReward ? static_cast<int>(unclaimedReward->size()) : 0; }
    bool HasUnclaimedReward() const { return GetUnclaimedRewardsAmount() > 0; }
    void AddUnclaimedReward(int a_level);

    /// The oldest unclaimed reward, or else that of the level in progress.
    std::optional<Item> GetCurrentReward(const AchievementsConfig& a_config) const;
    /// Takes the oldest unclaimed reward.
    std::optional<Item> ClaimReward(const AchievementsConfig& a_config);

    /// The members of data and saves alike; see `DataMembers`.
    template <class M>
    void Members(M& a_members);
    void Describe(Engine::Fields& a_fields);
    void DescribeSaved(SavedFields& a_fields);

    std::string id;
    int level = 0;
    Engine::IVec2 minMax{0};  ///< The level's progress, from x up to but excluding y.
    int currentProgress = 0;
    Item reward;
    std::string payLoad;
    Engine::UtcTime lastUpdateDT = DateText::kNoUtcTime;
    std::optional<std::vector<int>> unclaimedReward;  ///< Levels, oldest first; none until the first is passed.
};

}  // namespace Tavrik
