#pragma once

#include <optional>

#include "toolkit/Scripts/General/TrophyRoad/TrophyRoad.h"

/// Makes and loads trophy roads. Without a configuration there is an error and no road.
namespace Tavrik::TrophyRoadStatics {

/// Replaces the saved road.
std::optional<TrophyRoad> New(const std::optional<TrophyRoadConfig>& a_config);
/// The saved road, or a new one when there is no valid one.
std::optional<TrophyRoad> Load(const std::optional<TrophyRoadConfig>& a_config);

bool IsValid(const std::optional<TrophyRoad>& a_road);
/// 0 at the current level's threshold and 1 at the next one's.
float NormalizedProgress(TrophyProgress a_progress);

}  // namespace Tavrik::TrophyRoadStatics
