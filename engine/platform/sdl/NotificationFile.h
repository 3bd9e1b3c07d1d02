#pragma once

#include <filesystem>

#include "engine/platform/AnswerQueue.h"
#include "engine/platform/NotificationSchedule.h"

namespace Engine {

/// The desktop delivers no notifications: the schedule is kept in `notifications.json` in the save folder.
class NotificationFile final : public NotificationService {
public:
    NotificationFile(const std::filesystem::path& a_saveFolder, AnswerQueue& a_answers);

    void Open(const NotificationChannel& a_channel) override { m_channel = a_channel; }
    void Close() override { m_channel = {}; }
    void RequestPermission(std::function<void(bool)> a_done) override { m_answers.Post(std::move(a_done), true); }
    void Schedule(const Notification& a_notification, std::chrono::local_seconds a_deliveryTime) override;
    void CancelAll() override;
    /// Nothing is delivered, so there never is a badge.
    void ClearBadge() override {}

private:
    void Write();

    std::filesystem::path m_file;  ///< Empty without a save folder.
    AnswerQueue& m_answers;
    NotificationChannel m_channel;
    NotificationSchedule m_schedule;
    bool m_failing = false;
};

}  // namespace Engine
