/*
 * Takes date and time from the current platform and rounds them down to whole ticks.
 */
#include "engine/core/WallClock.h"

#include "engine/platform/Platform.h"

namespace Engine::WallClock {

UtcTime UtcNow() {
    return std::chrono::floor<Ticks>(CurrentPlatform().Now());
}

LocalTime LocalNow() {
    // Read once, so that the offset belongs to the very moment it is added to.
    const UtcTime now = UtcNow();
    const std::chrono::seconds offset = CurrentPlatform().UtcOffset(std::chrono::floor<std::chrono::seconds>(now));
    return LocalTime{now.time_since_epoch() + offset};
}

}  // namespace Engine::WallClock
