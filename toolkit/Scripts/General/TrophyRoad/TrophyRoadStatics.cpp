/*
 * Builds a road from its configuration or restores the saved one, and in both cases finishes with
 * `TrophyRoad::Init`, which also saves it.
 */
#include "toolkit/Scripts/General/TrophyRoad/TrophyRoadStatics.h"

#include "engine/core/Log.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Tavrik::TrophyRoadStatics {

using namespace Engine;

std::optional<TrophyRoad> New(const std::optional<TrophyRoadConfig>& a_config) {
    if (!a_config) {
        Log::Error("Unable to init Trophy road! Please fix it!");
        return std::nullopt;
    }
    TrophyRoad road;
    road.currentProgress = a_config->GetLevelBoundsVec3(0);
    // Replaces the threshold that `GetLevelBoundsVec3` put there: with bounds 10 and 25 the road
    // starts at 10, 0, 25.
    road.currentProgress.y = 0;
    road.Init(*a_config);
    return road;
}

std::optional<TrophyRoad> Load(const std::optional<TrophyRoadConfig>& a_config) {
    if (!a_config) {
        Log::Error("Something went wrong!");
        return std::nullopt;
    }
    std::optional<TrophyRoad> road = Persistence::GetEncrypted<TrophyRoad>(a_config->saveKey);
    if (!IsValid(road)) {
        if (road) Log::Error("The saved trophy road \"{}\" has a negative level or threshold", a_config->saveKey);
        return New(a_config);
    }
    // The configuration is not among the saved fields, so it is set again here. A saved progress
    // that already meets its next threshold climbs now.
    road->Init(*a_config);
    return road;
}

bool IsValid(const std::optional<TrophyRoad>& a_road) {
    return a_road && a_road->currentLevel >= 0 && a_road->currentProgress.x >= 0 && a_road->currentProgress.z >= 0;
}

float NormalizedProgress(TrophyProgress a_progress) {
    // Avoids a division by zero. Otherwise 150 between 100 and 300 gives 50 / 200 = 0.25; the
    // result is not clamped, so a progress below the level's threshold is negative.
    if (a_progress.z == a_progress.x) return 0;
    return static_cast<float>(SaturatingSubtract(a_progress.y, a_progress.x)) /
           static_cast<float>(SaturatingSubtract(a_progress.z, a_progress.x));
}

}  // namespace Tavrik::TrophyRoadStatics
