/*
 * Answers what a level pays and between which two progress values it lies, from a reward list and
 * a quadratic function.
 */
#include "toolkit/Scripts/General/TrophyRoad/TrophyRoadConfig.h"

#include <cmath>

#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik {

using namespace Engine;

// The pointer goes into `rewards` and lasts only as long as that vector is unchanged.
const Item* TrophyRoadConfig::GetRewardForLevel(int a_level) const {
    return a_level >= 0 && a_level < std::ssize(rewards) ? &rewards[a_level] : nullptr;
}

IVec2 TrophyRoadConfig::GetLevelBounds(int a_level) const {
    // Values of 12.5 and 13.5 become thresholds 12 and 14.
    const auto threshold = [&](int a_of) {
        return SaturatingCast(std::nearbyint(requirements.Value(static_cast<float>(a_of))));
    };
    return {threshold(a_level), threshold(SaturatingAdd(a_level, 1))};
}

TrophyProgress TrophyRoadConfig::GetLevelBoundsVec3(int a_level) const {
    const IVec2 bounds = GetLevelBounds(a_level);
    return {bounds.x, bounds.x, bounds.y};
}

void TrophyRoadConfig::Describe(Fields& a_fields) {
    a_fields.Required("saveKey", saveKey);
    a_fields.Optional("rewards", rewards);
    a_fields.Required("requirements", requirements);
}

}  // namespace Tavrik
