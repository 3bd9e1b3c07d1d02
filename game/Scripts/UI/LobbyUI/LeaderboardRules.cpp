#include "game/Scripts/UI/LobbyUI/LeaderboardRules.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "toolkit/Scripts/Utils/Saturating.h"

namespace Quelbor::LeaderboardRules {

using namespace Engine;
using namespace Tavrik;

namespace {

constexpr float kLastPlace = 1000;
constexpr float kFirstPlaceXP = 10000;
constexpr int kRowsAbovePlayer = 5;
constexpr float kFewestPointsPerPlace = 1;
constexpr float kMostPointsPerPlace = 2;

}  // namespace

int PlaceFor(int a_xp) {
    const float place = std::floor(kLastPlace - static_cast<float>(a_xp) * kLastPlace / kFirstPlaceXP);
    return static_cast<int>(std::clamp(place, 0.0f, kLastPlace));
}

std::vector<Standing> StandingsAround(int a_xp) {
    const int myPlace = PlaceFor(a_xp);
    const int firstPlace = myPlace >= kRowCount ? myPlace - kRowsAbovePlayer : 0;
    std::vector<Standing> standings;
    for (int place = firstPlace; place < firstPlace + kRowCount; ++place) {
        const bool isYou = place == myPlace;
        const double pointsPerPlace = isYou ? 0 : Random::Range(kFewestPointsPerPlace, kMostPointsPerPlace);
        standings.push_back({place, SaturatingCast(pointsPerPlace * (myPlace - place) + a_xp), isYou});
    }
    return standings;
}

LocalTime WeekEnd(LocalTime a_now) {
    using namespace std::chrono;
    const local_days today = floor<days>(a_now);
    const local_days lastSunday = today - (weekday{today} - Sunday);
    return lastSunday + weeks{1} + days{1} - seconds{1};
}

}  // namespace Quelbor::LeaderboardRules
