#pragma once

#include <vector>

#include "engine/core/WallClock.h"

/// How the weekly leaderboard is made up around the player. Places count from 0.
namespace Quelbor::LeaderboardRules {

inline constexpr int kRowCount = 10;

struct Standing {
    int place = 0;
    int points = 0;
    bool isYou = false;
};

/// A place for every ten XP, from 1000 up to the first.
int PlaceFor(int a_xp);
/// From the top down: the player, among opponents with points just above and just below.
std::vector<Standing> StandingsAround(int a_xp);
/// The last second of the next Sunday, which on a Sunday is a week away.
Engine::LocalTime WeekEnd(Engine::LocalTime a_now);

}  // namespace Quelbor::LeaderboardRules
