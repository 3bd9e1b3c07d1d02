/*
 * Small helpers that check an item and turn amounts into icon names and duration texts.
 */
#include "game/Scripts/UI/UIElements/ItemViews.h"

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace Quelbor::ItemViews {

bool CheckItem(const Tavrik::Item* a_item) {
    if (!a_item) Engine::Log::Error("WRONG!");
    return a_item != nullptr;
}

std::string_view CoinsIcon(int a_amount) {
    constexpr int kSmallestHeap = 2000;
    constexpr int kLargestHeap = 10000;
    // Both limits belong to the middle heap: 1999 gives SOFT_3, 2000 and 10000 give SOFT_4, 10001
    // gives SOFT_5.
    if (a_amount < kSmallestHeap) return "SOFT_3";
    return a_amount > kLargestHeap ? "SOFT_5" : "SOFT_4";
}

std::string DurationText(int a_seconds) {
    constexpr int kMinute = 60;
    constexpr int kHour = 60 * kMinute;
    // Integer division drops the rest: 5400 seconds read "1h", and 59 seconds "0 min".
    return a_seconds >= kHour ? fmt::format("{}h", a_seconds / kHour) : fmt::format("{} min", a_seconds / kMinute);
}

}  // namespace Quelbor::ItemViews
