/*
 * Keeps the levels whose rewards an achievement still owes, and lists its members for data and
 * saves. Levels are added at the back and claimed from the front, so rewards are paid in the order
 * they were earned. The rewards themselves are looked up in the configuration when asked for, as
 * the list holds level numbers.
 */
#include "toolkit/Scripts/General/Achievements/AchievementData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "toolkit/Scripts/General/Achievements/AchievementsConfig.h"

namespace Tavrik {

using namespace Engine;

void AchievementData::AddUnclaimedReward(int a_level) {
    if (!unclaimedReward) unclaimedReward.emplace();
    // Stops a waiting level from paying twice. A level already claimed has left the list and could
    // be added again.
    if (std::ranges::count(*unclaimedReward, a_level) > 0) {
        Log::Warning("Already contains unclaimed reward level entry!");
    } else {
        unclaimedReward->push_back(a_level);
    }
}

std::optional<Item> AchievementData::GetCurrentReward(const AchievementsConfig& a_config) const {
    return HasUnclaimedReward() ? a_config.GetRewardForLevel(id, unclaimedReward->front()) : reward;
}

std::optional<Item> AchievementData::ClaimReward(const AchievementsConfig& a_config) {
    if (!HasUnclaimedReward()) return std::nullopt;
    // Must be read before the erase, since the lookup uses the front entry. The entry goes even if
    // the configuration has no reward for that level.
    std::optional<Item> claimed = GetCurrentReward(a_config);
    unclaimedReward->erase(unclaimedReward->begin());
    return claimed;
}

template <class M>
void AchievementData::Members(M& a_members) {
    a_members.Required("id", id);
    a_members.Optional("level", level);
    a_members.Optional("minMax", minMax);
    a_members.Saved("currentProgress", currentProgress);
    a_members.Optional("reward", reward);
    a_members.Optional("payLoad", payLoad);
    a_members.Saved("lastUpdateDT", lastUpdateDT);
    a_members.Saved("unclaimedReward", unclaimedReward);
    a_members.Require(level >= 0, "a level of 0 or more");
}

void AchievementData::Describe(Fields& a_fields) {
    DescribeMembers(a_fields, *this);
}

void AchievementData::DescribeSaved(SavedFields& a_fields) {
    DescribeMembers(a_fields, *this);
}

}  // namespace Tavrik
