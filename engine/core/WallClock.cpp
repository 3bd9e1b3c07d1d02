#include "engine/core/WallClock.h"

#include "engine/platform/Platform.h"

namespace Engine::WallClock {
namespace {

std::chrono::seconds OffsetAt(UtcTime a_time) {
    return CurrentPlatform().UtcOffset(std::chrono::floor<std::chrono::seconds>(a_time));
}

}  // namespace

UtcTime UtcNow() {
    return std::chrono::floor<Ticks>(CurrentPlatform().Now());
}

LocalTime LocalNow() {
    return ToLocal(UtcNow());
}

LocalTime ToLocal(UtcTime a_time) {
    return LocalTime{a_time.time_since_epoch() + OffsetAt(a_time)};
}

UtcTime ToUtc(LocalTime a_time) {
    const UtcTime asWritten{a_time.time_since_epoch()};
    const UtcTime before = asWritten - OffsetAt(asWritten - std::chrono::days{1});
    const UtcTime after = asWritten - OffsetAt(asWritten + std::chrono::days{1});
    return ToLocal(before) != a_time && ToLocal(after) == a_time ? after : before;
}

}  // namespace Engine::WallClock
