#include "toolkit/Scripts/General/Achievements/AchievementData.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "toolkit/Scripts/General/Achievements/AchievementsConfig.h"

namespace Tavrik {

using namespace Engine;

namespace {

struct SavedRange {
    IVec2& range;

    void DescribeSaved(SavedFields& a_fields) { a_fields.Add("x", range.x).Add("y", range.y); }
};

}  // namespace

void AchievementData::AddUnclaimedReward(int a_level) {
    if (!unclaimedReward) unclaimedReward.emplace();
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
    std::optional<Item> claimed = GetCurrentReward(a_config);
    unclaimedReward->erase(unclaimedReward->begin());
    return claimed;
}

void AchievementData::Describe(Fields& a_fields) {
    a_fields.Required("id", id);
    a_fields.Optional("level", level);
    a_fields.Optional("minMax", minMax);
    a_fields.Optional("reward", reward);
    a_fields.Optional("payLoad", payLoad);
}

void AchievementData::DescribeSaved(SavedFields& a_fields) {
    SavedRange savedRange{minMax};
    a_fields.Add("id", id).Add("level", level).Add("minMax", savedRange).Add("currentProgress", currentProgress);
    a_fields.Add("reward", reward).Add("payLoad", payLoad).Add("lastUpdateDT", lastUpdateDT);
    a_fields.Add("unclaimedReward", unclaimedReward);
    a_fields.Require(level >= 0, "a level of 0 or more");
}

}  // namespace Tavrik
