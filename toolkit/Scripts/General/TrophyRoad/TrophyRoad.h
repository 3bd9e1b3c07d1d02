#pragma once

#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "toolkit/Scripts/General/TrophyRoad/TrophyRoadConfig.h"

namespace Tavrik {

/// One progress value that climbs a ladder of levels, each with a reward to claim. It is saved after every change.
/// `TrophyRoadStatics` makes and loads one.
class TrophyRoad {
public:
    /// Every level reached is listed and saved, so an absurd progress has to stop somewhere.
    static constexpr int kLastLevel = 100'000;

    void Init(TrophyRoadConfig a_config);

    /// These give the levels gained. A level is never lost.
    int UpdateProgress(int a_delta);
    int SetProgress(int a_newValue);

    /// With an empty item for a level that has no reward.
    std::vector<Item> GetUnclaimedRewards() const;
    /// Null for a level without a reward.
    const Item* GetRewardItem(int a_levelIndex) const;
    /// False when the level is not unclaimed, or has no reward. The caller grants the reward.
    bool ClaimReward(int a_levelIndex, std::optional<Item>& o_reward);

    void Save() const;
    void DescribeSaved(SavedFields& a_fields);

    /// The level, the levels gained, the progress and the unclaimed levels.
    Engine::Event<int, int, TrophyProgress, const std::vector<int>&> e_onTrophyRoadProgress;
    std::optional<TrophyRoadConfig> myConfig;
    int currentLevel = 0;
    TrophyProgress currentProgress;
    std::vector<int> unclaimedReward;  ///< Levels, ascending.

private:
    int OnProgressChange();
    int Climb();
};

}  // namespace Tavrik
