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
    std::vector<Standing> standings(kRowCount);
    // Outwards from the player, each place lies 1 to 2 points from the one before, so the points fall strictly from
    // each place to the next.
    const int myRow = myPlace - firstPlace;
    standings[myRow] = {myPlace, a_xp, true};
    for (const int step : {-1, 1}) {
        double gap = 0;
        for (int row = myRow + step; row >= 0 && row < kRowCount; row += step) {
            gap += Random::Range(kFewestPointsPerPlace, kMostPointsPerPlace);
            standings[row] = {firstPlace + row, SaturatingCast(a_xp - step * gap), false};
        }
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
