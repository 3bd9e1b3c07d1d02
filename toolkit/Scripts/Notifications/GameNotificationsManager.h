#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/WallClock.h"
#include "engine/platform/NotificationService.h"
#include "engine/scene/Component.h"

namespace Tavrik {

/// Calls the player back: schedules notifications when the game goes to the background, and cancels them on its return.
class GameNotificationsManager final : public Engine::Component {
public:
    /// The notifications' ids.
    enum class ENotificationType { DAY_NEXT = 1, DAY_2, DAY_3, DAY_7, HOURS, ALL };

    /// A notification that waits for `ScheduleAllNotifications`.
    struct PendingNotification {
        Engine::Notification notification;
        Engine::LocalTime deliveryTime;
        bool Scheduled = false;
    };

    /// The texts are a title and a body for each id in turn; without any, those of the player's language.
    void Initialize(std::string a_channelName = {}, std::optional<std::vector<std::string>> a_notificationStrings = {});

    void CreateTimeNotifications();
    void CreateAndSendNotification(int a_id, std::string a_title, std::string a_body, Engine::LocalTime a_deliveryTime);
    void CreateNotification(int a_id, std::string a_title, std::string a_body, Engine::LocalTime a_deliveryTime);
    void ScheduleAllNotifications();
    void CancelAllNotifications();
    void OnForegrounding();
    void OnBackgrounding();

    /// Null before `Initialize`.
    Engine::NotificationService* Platform() const { return m_platform; }
    const std::vector<PendingNotification>& PendingNotifications() const { return m_pendingNotifications; }
    bool Initialized() const { return m_platform != nullptr; }

private:
    void OnFocus(bool a_focused) override;
    void OnDestroy() override;
    Engine::Task<> AskForPermission();
    bool RequireInitialized() const;
    void SendWithTexts(ENotificationType a_type, Engine::LocalTime a_deliveryTime);

    Engine::NotificationService* m_platform = nullptr;
    std::vector<PendingNotification> m_pendingNotifications;
    std::vector<std::string> m_notificationTexts;
    std::string m_channelID;
};

}  // namespace Tavrik
