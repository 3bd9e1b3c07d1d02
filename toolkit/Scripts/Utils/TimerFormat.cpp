#include "toolkit/Scripts/Utils/TimerFormat.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/PerRun.h"

namespace Tavrik::TimerFormat {
namespace {

enum EUnit { kDays, kHours, kMinutes, kSeconds };

using Parts = std::array<long long, kSeconds + 1>;

struct Units {
    Postfixes timeIds{"d", "h", "m", "s"};
};

Parts Split(double a_seconds) {
    using namespace std::chrono;
    // Beyond this the milliseconds would not fit their counter.
    constexpr double kLongest = 1e15;
    const duration<double, std::milli> exact =
        duration<double>{std::isnan(a_seconds) ? 0 : std::clamp(a_seconds, -kLongest, kLongest)};
    const milliseconds time{std::llround(exact.count())};
    return {time / days{1}, time % days{1} / hours{1}, time % hours{1} / minutes{1}, time % minutes{1} / seconds{1}};
}

/// The largest unit that is not zero, but none smaller than `a_atLeast`.
int LargestUnit(const Parts& a_parts, EUnit a_atLeast) {
    int unit = kDays;
    while (unit < a_atLeast && a_parts[unit] == 0) ++unit;
    return unit;
}

std::string Join(const Parts& a_parts, int a_first, int a_last, int a_digits, const Postfixes& a_postfixes,
                 char a_separator = ' ') {
    std::string text;
    for (int unit = a_first; unit <= a_last; ++unit) {
        if (unit > a_first) text += a_separator;
        const long long part = a_parts[unit];
        text += fmt::format("{}{:0{}}{}", part < 0 ? "-" : "", std::abs(part), a_digits, a_postfixes[unit]);
    }
    return text;
}

std::string TwoLargestUnits(double a_seconds, int a_digits, const Postfixes& a_postfixes) {
    const Parts parts = Split(a_seconds);
    const int first = LargestUnit(parts, kMinutes);
    return Join(parts, first, first + 1, a_digits, a_postfixes);
}

}  // namespace

const Postfixes& TimeIds() {
    return Engine::PerRun<Units>().timeIds;
}

void SetTimePostfixes(const std::vector<std::string>& a_newTimeIds) {
    Postfixes& timeIds = Engine::PerRun<Units>().timeIds;
    if (a_newTimeIds.size() >= timeIds.size()) std::copy_n(a_newTimeIds.begin(), timeIds.size(), timeIds.begin());
}

std::string TimeWithoutLocale(double a_seconds) {
    const Parts parts = Split(a_seconds);
    return Join(parts, LargestUnit(parts, kMinutes), kSeconds, 2, {}, ':');
}

std::string ShortTime_ZeroesFree(double a_seconds) {
    return TwoLargestUnits(a_seconds, 1, TimeIds());
}

std::string ShortTime(double a_seconds, const Postfixes& a_timePostfixes) {
    return TwoLargestUnits(a_seconds, 2, a_timePostfixes);
}

std::string LongTime(double a_seconds, const Postfixes& a_timePostfixes) {
    const Parts parts = Split(a_seconds);
    return Join(parts, LargestUnit(parts, kHours), kSeconds, 2, a_timePostfixes);
}

std::string OneDigitTime(double a_seconds) {
    const Parts parts = Split(a_seconds);
    const int unit = LargestUnit(parts, kSeconds);
    return Join(parts, unit, unit, 1, TimeIds());
}

}  // namespace Tavrik::TimerFormat
