/*
 * Keeps the open channel, the schedule and a count of badge clears in memory, with getters to read
 * them back. Permission requests go through the shared answer queue, which must outlive this
 * object.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/platform/AnswerQueue.h"
#include "engine/platform/NotificationSchedule.h"

namespace Engine {

/// Keeps the schedule where a test can read it.
class HeadlessNotifications final : public NotificationService {
public:
    explicit HeadlessNotifications(AnswerQueue& a_answers) : m_answers(a_answers) {}

    void Open(const NotificationChannel& a_channel) override { m_channel = a_channel; }
    // Forgets only the channel; what was scheduled stays until `CancelAll`.
    void Close() override { m_channel.reset(); }
    // Passes on the permission as `SetAllowed` last left it, or yes by default.
    void RequestPermission(std::function<void(bool)> a_done) override { m_answers.Post(std::move(a_done), m_allowed); }
    void Schedule(const Notification& a_notification, std::chrono::local_seconds a_deliveryTime) override {
        // An id that is already scheduled loses its old entry, and the new one goes to the end.
        m_schedule.Put({a_notification, a_deliveryTime});
    }
    void CancelAll() override { m_schedule = {}; }
    void ClearBadge() override { ++m_badgeClears; }

    void SetAllowed(bool a_allowed) { m_allowed = a_allowed; }
    /// None while the service is closed.
    const std::optional<NotificationChannel>& Channel() const { return m_channel; }
    const std::vector<ScheduledNotification>& Scheduled() const { return m_schedule.entries; }
    int BadgeClears() const { return m_badgeClears; }

private:
    AnswerQueue& m_answers;
    bool m_allowed = true;
    std::optional<NotificationChannel> m_channel;
    NotificationSchedule m_schedule;
    int m_badgeClears = 0;
};

}  // namespace Engine
