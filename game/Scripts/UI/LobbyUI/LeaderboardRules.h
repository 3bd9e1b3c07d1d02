#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WallClock.h"

/// How the weekly leaderboard is made up around the player. Places count from 0.
///
/// A week has one table: a rival for every ten XP, each with the same nickname, flag and points until the week's
/// countdown starts again, so that every board shows the same people, also after a restart. The player stands behind
/// every rival with more points; one that the player passes moves down a place.
namespace Quelbor::LeaderboardRules {

inline constexpr int kRowCount = 10;

struct Standing {
    int place = 0;
    int points = 0;
    bool isYou = false;
    std::string name;     ///< A rival's; the player's own is not given.
    std::string country;  ///< A rival's flag; empty for the player, and for a rival who shows none.
};

/// A place for every ten XP, from 1000 up to the first; one more while the rival of that place still has more points.
int PlaceFor(int a_xp, int a_week);
/// From the top down: the player among the rivals of that week. The table's countries are those that a rival's flag
/// comes from. No rival bears the player's name.
std::vector<Standing> StandingsAround(int a_xp, int a_week, std::string_view a_playerName,
                                      std::span<const std::string> a_countries);
/// The last second of the next Sunday, which on a Sunday is a week away.
Engine::LocalTime WeekEnd(Engine::LocalTime a_now);
/// Numbers the weeks by their `WeekEnd`: the same while that stays, and one more with each week.
int WeekOf(Engine::LocalTime a_now);

}  // namespace Quelbor::LeaderboardRules
