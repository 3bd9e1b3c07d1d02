/*
 * Turns a progress value into levels and a list of levels whose rewards wait to be claimed.
 * Changes of progress end in `OnProgressChange`, which climbs if the next threshold is met, saves,
 * and then tells the listeners. `Init` has to come first, since without a configuration nothing
 * climbs or is saved.
 */
#include "toolkit/Scripts/General/TrophyRoad/TrophyRoad.h"

#include <algorithm>

#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

void TrophyRoad::Init(TrophyRoadConfig a_config) {
    myConfig = std::move(a_config);
    OnProgressChange();
}

int TrophyRoad::UpdateProgress(int a_delta) {
    return SetProgress(SaturatingAdd(currentProgress.y, a_delta));
}

int TrophyRoad::SetProgress(int a_newValue) {
    currentProgress.y = a_newValue;
    return OnProgressChange();
}

// The result runs parallel to `unclaimedReward`, so the empty items keep the indices matched.
std::vector<Item> TrophyRoad::GetUnclaimedRewards() const {
    std::vector<Item> rewards;
    for (const int level : unclaimedReward) {
        const Item* reward = GetRewardItem(level);
        rewards.push_back(reward ? *reward : Item{});
    }
    return rewards;
}

const Item* TrophyRoad::GetRewardItem(int a_levelIndex) const {
    return myConfig ? myConfig->GetRewardForLevel(a_levelIndex) : nullptr;
}

bool TrophyRoad::ClaimReward(int a_levelIndex, std::optional<Item>& o_reward) {
    o_reward.reset();
    if (std::erase(unclaimedReward, a_levelIndex) == 0) return false;
    const Item* reward = GetRewardItem(a_levelIndex);
    if (!reward) return false;
    o_reward = *reward;
    // Saved after the level has left the list, so that a reload does not offer the same reward
    // again.
    Save();
    return true;
}

void TrophyRoad::Save() const {
    if (myConfig) Persistence::SaveEncrypted(myConfig->saveKey, *this);
}

void TrophyRoad::DescribeSaved(SavedFields& a_fields) {
    a_fields.Add("currentLevel", currentLevel).Add("currentProgress", currentProgress);
    a_fields.Add("unclaimedReward", unclaimedReward);
    // Equal neighbours fail too, as in 1, 3, 3. The binary search in `Climb` relies on this order.
    a_fields.Require(std::ranges::adjacent_find(unclaimedReward, std::greater_equal{}) == unclaimedReward.end(),
                     "unclaimed levels in ascending order");
}

int TrophyRoad::OnProgressChange() {
    const int gained = myConfig && currentProgress.y >= currentProgress.z ? Climb() : 0;
    Save();
    // A copy, so that a listener can claim the levels as it walks them.
    e_onTrophyRoadProgress.Raise(currentLevel, gained, currentProgress, std::vector{unclaimedReward});
    return gained;
}

// Needs `myConfig`, which the caller has checked.
int TrophyRoad::Climb() {
    const float root = myConfig->requirements.GetPositiveRootFor(static_cast<float>(currentProgress.y));
    const int reached = std::min(SaturatingCast(root), kLastLevel);
    // Taken before the loop moves `currentLevel`. If other requirements now put a level 5 road at
    // level 3, the difference of -2 becomes 0 and the level stays.
    const int gained = std::max(SaturatingSubtract(reached, currentLevel), 0);
    while (currentLevel < reached) {
        // Going from level 2 to 5 with 1 and 4 unclaimed inserts 3, finds 4 already there and
        // appends 5, which leaves 1, 3, 4, 5.
        const auto place = std::ranges::lower_bound(unclaimedReward, ++currentLevel);
        if (place == unclaimedReward.end() || *place != currentLevel) unclaimedReward.insert(place, currentLevel);
    }
    const Engine::IVec2 bounds = myConfig->GetLevelBounds(currentLevel);
    currentProgress = {bounds.x, currentProgress.y, bounds.y};
    return gained;
}

}  // namespace Tavrik
