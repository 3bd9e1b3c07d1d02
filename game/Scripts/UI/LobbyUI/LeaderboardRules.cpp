#include "game/Scripts/UI/LobbyUI/LeaderboardRules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numeric>

#include "game/Scripts/General/RandomNames.h"

namespace Quelbor::LeaderboardRules {

using namespace Engine;

namespace {

constexpr float kLastPlace = 1000;
constexpr float kFirstPlaceXP = 10000;
constexpr int kPointsPerPlace = static_cast<int>(kFirstPlaceXP / kLastPlace);
constexpr int kRowsAbovePlayer = 5;

constexpr std::array kLeadingCountries{"RU", "KG", "SE", "TN", "BR"};
constexpr double kShareWithoutFlag = 0.3;

/// What a rival's place decides, each by a draw of its own.
enum class EDraw : std::uint8_t { Points, HasFlag, Flag, NameStep, NameStart };

std::uint64_t Mix(std::uint64_t a_value) {
    a_value += 0x9e37'79b9'7f4a'7c15;
    a_value = (a_value ^ (a_value >> 30)) * 0xbf58'476d'1ce4'e5b9;
    a_value = (a_value ^ (a_value >> 27)) * 0x94d0'49bb'1331'11eb;
    return a_value ^ (a_value >> 31);
}

// The run's random source would give another table with each board. This gives the same numbers for a week and a
// place on every board, in every run and on every device.
std::uint64_t Draw(int a_week, int a_place, EDraw a_what) {
    const std::uint64_t week = Mix(static_cast<std::uint64_t>(a_week));
    return Mix(Mix(week + static_cast<std::uint64_t>(a_place)) + static_cast<std::uint64_t>(a_what));
}

int DrawBelow(int a_week, int a_place, EDraw a_what, std::size_t a_count) {
    return static_cast<int>(Draw(a_week, a_place, a_what) % a_count);
}

/// The week's order of the nicknames: place after place, it steps through the table by a stride that shares no factor
/// with its size, so no nickname comes back within a round of the whole table.
class NameOrder {
public:
    explicit NameOrder(int a_week)
        : m_step(static_cast<std::uint64_t>(DrawBelow(a_week, 0, EDraw::NameStep, kCount - 3) + 2)),
          m_start(static_cast<std::uint64_t>(DrawBelow(a_week, 0, EDraw::NameStart, kCount))) {
        while (std::gcd(m_step, kCount) != 1) ++m_step;
    }

    const std::string& At(int a_place) const {
        return QuelborStatics::RandomNames::Names()[(m_start + m_step * static_cast<std::uint64_t>(a_place)) % kCount];
    }

private:
    static constexpr std::uint64_t kCount = std::tuple_size_v<QuelborStatics::RandomNames::NameTable>;
    std::uint64_t m_step;
    std::uint64_t m_start;
};

static_assert(std::tuple_size_v<QuelborStatics::RandomNames::NameTable> > 2 * kRowCount);

/// The place whose ten XP hold these.
int BandOf(int a_xp) {
    const float place = std::floor(kLastPlace - static_cast<float>(a_xp) * kLastPlace / kFirstPlaceXP);
    return static_cast<int>(std::clamp(place, 0.0f, kLastPlace));
}

/// Within the ten XP of the rival's rank, so that the points fall from each rival to the next.
int RivalPoints(int a_rank, int a_week) {
    return static_cast<int>(kFirstPlaceXP) - (a_rank + 1) * kPointsPerPlace + 1 +
           DrawBelow(a_week, a_rank, EDraw::Points, kPointsPerPlace);
}

/// Rivals are ranked from 0 among themselves, and stand a place lower when the player is ahead of them.
Standing RivalAt(int a_rank, int a_week, const NameOrder& a_names, std::string_view a_playerName,
                 std::span<const std::string> a_countries) {
    Standing rival{.place = a_rank, .points = RivalPoints(a_rank, a_week)};
    // The nickname of a rank a board's height away is on no row of the same board.
    rival.name = a_names.At(a_rank);
    if (rival.name == a_playerName) rival.name = a_names.At(a_rank + kRowCount);
    if (a_rank < std::ssize(kLeadingCountries)) {
        rival.country = kLeadingCountries[a_rank];
    } else if (!a_countries.empty()) {
        const double share = static_cast<double>(Draw(a_week, a_rank, EDraw::HasFlag) >> 11) * 0x1p-53;
        if (share > kShareWithoutFlag) {
            rival.country = a_countries[DrawBelow(a_week, a_rank, EDraw::Flag, a_countries.size())];
        }
    }
    return rival;
}

}  // namespace

int PlaceFor(int a_xp, int a_week) {
    const int place = BandOf(a_xp);
    return RivalPoints(place, a_week) > a_xp ? place + 1 : place;
}

std::vector<Standing> StandingsAround(int a_xp, int a_week, std::string_view a_playerName,
                                      std::span<const std::string> a_countries) {
    const int myPlace = PlaceFor(a_xp, a_week);
    const int firstPlace = myPlace >= kRowCount ? myPlace - kRowsAbovePlayer : 0;
    const NameOrder names{a_week};
    std::vector<Standing> standings;
    standings.reserve(kRowCount);
    for (int place = firstPlace; place < firstPlace + kRowCount; ++place) {
        if (place == myPlace) {
            standings.push_back({.place = place, .points = a_xp, .isYou = true});
            continue;
        }
        const int rank = place < myPlace ? place : place - 1;
        standings.push_back(RivalAt(rank, a_week, names, a_playerName, a_countries));
        standings.back().place = place;
    }
    return standings;
}

LocalTime WeekEnd(LocalTime a_now) {
    using namespace std::chrono;
    const local_days today = floor<days>(a_now);
    const local_days lastSunday = today - (weekday{today} - Sunday);
    return lastSunday + weeks{1} + days{1} - seconds{1};
}

int WeekOf(LocalTime a_now) {
    using namespace std::chrono;
    return static_cast<int>(floor<weeks>(floor<days>(WeekEnd(a_now)).time_since_epoch()).count());
}

}  // namespace Quelbor::LeaderboardRules
