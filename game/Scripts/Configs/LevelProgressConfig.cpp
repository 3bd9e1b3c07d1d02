/*
 * Maps a level to the progress it takes, along a straight line, and to a reward, by cycling
 * through a list.
 */
#include "game/Scripts/Configs/LevelProgressConfig.h"

#include <chrono>

#include "toolkit/Scripts/Utils/Saturating.h"

namespace Quelbor {

using namespace Engine;
using namespace Tavrik;

void UpgradeFormula::Describe(Fields& a_fields) {
    a_fields.Optional("attributeID", attributeID);
    a_fields.Required("formula", formula);
}

double LevelProgressConfig::GetLevelProgressTime() const {
    // The conversion from days to a duration in seconds is done by the type: 4 * 86400 = 345600.
    constexpr std::chrono::duration<double> kPeriod = std::chrono::days{4};
    return kPeriod.count();
}

int LevelProgressConfig::GetProgressMax(int a_lvl) const {
    return SaturatingCast(m_maxProgressFormula.GetLinear(a_lvl));
}

void LevelProgressConfig::GetProgressRewardByXP(int a_xp, int& o_lvl, std::optional<Item>& o_item) const {
    // The comparison is strict, so XP equal to the first step's maximum still counts as step 0 and
    // yields its reward.
    const bool past = GetProgressMax(0) < a_xp;
    o_lvl = past ? 1 : 0;
    o_item = past ? std::nullopt : GetReward(0);
}

void LevelProgressConfig::Describe(Fields& a_fields) {
    a_fields.Required("m_rewards", m_rewards);
    a_fields.Required("m_maxProgressFormula", m_maxProgressFormula);
}

std::optional<Item> LevelProgressConfig::GetReward(int a_lvl) const {
    // This must come before the modulo, which would divide by zero. With three rewards, level 4
    // gets the one at index 1.
    if (m_rewards.empty()) return std::nullopt;
    return m_rewards[a_lvl % m_rewards.size()];
}

}  // namespace Quelbor
