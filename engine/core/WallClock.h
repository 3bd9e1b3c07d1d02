#pragma once

#include <chrono>
#include <cstdint>

namespace Engine {

/// Tenths of a microsecond: fine enough for saved times, and wide enough for the years 1 to 9999.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
using UtcTime = std::chrono::sys_time<Ticks>;
using LocalTime = std::chrono::local_time<Ticks>;

/// The device's date and time, which run on while the game sleeps.
namespace WallClock {

UtcTime UtcNow();
LocalTime LocalNow();

}  // namespace WallClock
}  // namespace Engine
