#pragma once

#include <array>
#include <string>
#include <vector>

/// Short display texts for a number of seconds.
namespace Tavrik::TimerFormat {

/// The units of days, hours, minutes and seconds.
using Postfixes = std::array<std::string, 4>;

const Postfixes& TimeIds();
/// Takes the first four; fewer change nothing.
void SetTimePostfixes(const std::vector<std::string>& a_newTimeIds);

/// "02:15", "01:02:15" or "03:01:02:15".
std::string TimeWithoutLocale(double a_seconds);
/// The two largest units: "1h 2m".
std::string ShortTime_ZeroesFree(double a_seconds);
/// "01h 02m".
std::string ShortTime(double a_seconds, const Postfixes& a_timePostfixes = TimeIds());
/// "01h 02m 05s", after the days when there are any.
std::string LongTime(double a_seconds, const Postfixes& a_timePostfixes = TimeIds());
/// The largest unit: "1h".
std::string OneDigitTime(double a_seconds);

}  // namespace Tavrik::TimerFormat
