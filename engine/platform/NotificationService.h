#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace Engine {

/// The heading under which the device lists an application's notifications.
struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

/// A message that the device shows while the game is away.
struct Notification {
    int id = 0;
    std::string title;
    std::string text;
    int badgeNumber = 0;
};

/// A notification and the local date and time at which it is due.
struct ScheduledNotification {
    Notification notification;
    std::chrono::local_seconds deliveryTime;
};

/// The device's local notifications. The schedule outlives the run.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    virtual void Open(const NotificationChannel& a_channel) = 0;
    virtual void Close() = 0;
    /// `a_done` is told on a later frame whether the user allows notifications.
    virtual void RequestPermission(std::function<void(bool)> a_done) = 0;

    /// Takes the place of a scheduled notification with the same id.
    virtual void Schedule(const Notification& a_notification, std::chrono::local_seconds a_deliveryTime) = 0;
    virtual void CancelAll() = 0;
    virtual void ClearBadge() = 0;
};

}  // namespace Engine
