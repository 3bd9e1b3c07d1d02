#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/WallClock.h"

/// The stored forms of dates and times, which are the same in every language.
namespace Tavrik::DateText {

/// The default date-time, which stands for "never": the first moment of the year 1.
inline constexpr Engine::UtcTime kNoUtcTime = std::chrono::sys_days{std::chrono::year{1} / 1 / 1};
inline constexpr Engine::LocalTime kNoTime{kNoUtcTime.time_since_epoch()};

/// The same reading of the clock, for the forms that name no time zone.
constexpr Engine::LocalTime WithoutZone(Engine::UtcTime a_time) {
    return Engine::LocalTime{a_time.time_since_epoch()};
}

constexpr Engine::UtcTime AsUtc(Engine::LocalTime a_time) {
    return Engine::UtcTime{a_time.time_since_epoch()};
}

/// In a format, yyyy, MM, dd, HH, mm and ss stand for so many digits, and any other character for itself.
std::string ToText(Engine::LocalTime a_time, std::string_view a_format);
/// Reads exactly that form.
std::optional<Engine::LocalTime> FromText(std::string_view a_text, std::string_view a_format);

/// "2025-01-15T12:00:00.25Z", with up to seven digits of a second. The default date-time has no "Z".
std::string ToIso(Engine::UtcTime a_time);
/// Also reads an offset such as "+02:00" in place of the "Z", and takes a time with neither as UTC.
std::optional<Engine::UtcTime> FromIso(std::string_view a_text);

}  // namespace Tavrik::DateText
