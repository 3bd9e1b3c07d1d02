#pragma once

#include <vector>

#include "engine/platform/NotificationService.h"

namespace Engine {

/// The notifications that are due, one for each id, in the order they were scheduled.
struct NotificationSchedule {
    std::vector<ScheduledNotification> entries;

    void Put(const ScheduledNotification& a_entry) {
        std::erase_if(entries, [&](const auto& a_old) { return a_old.notification.id == a_entry.notification.id; });
        entries.push_back(a_entry);
    }
};

}  // namespace Engine
