/*
 * Schedules reminders when the game loses focus and cancels them when it regains it. `Initialize`
 * chooses the texts, opens the device's service and asks for permission; a set `m_platform` is
 * what marks the manager as initialized. Two kinds of notification go out: the day and same-day
 * reminders, made anew each time the game goes to the background, and the pending ones that
 * callers queued, which stay in the list with a flag for whether they are scheduled. A reminder's
 * id also determines where its title and body stand in the texts.
 */
#include "toolkit/Scripts/Notifications/GameNotificationsManager.h"

#include <array>

#include "engine/Application.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "toolkit/Scripts/General/Locale/Locale.h"
#include "toolkit/Scripts/General/Persistence.h"

namespace Tavrik {

using namespace Engine;

namespace {

using EType = GameNotificationsManager::ENotificationType;

constexpr int kBadgeNumber = 2;
constexpr std::chrono::hours kSameDayReminder{8};

/// A notification that is due at the player's favourite hour, so many days from today.
struct DayReminder {
    EType type;
    std::chrono::days days;
};

constexpr std::array kDayReminders{
    DayReminder{EType::DAY_NEXT, std::chrono::days{1}}, DayReminder{EType::DAY_2, std::chrono::days{2}},
    DayReminder{EType::DAY_3, std::chrono::days{3}}, DayReminder{EType::DAY_7, std::chrono::days{7}}};

// The names must keep the order of `ENotificationType`, because `SendWithTexts` finds a text by
// its id.
std::vector<std::string> LocalisedTexts() {
    std::vector<std::string> texts;
    for (const std::string_view name : {"DAY1", "DAY2", "DAY3", "DAY7", "8HOURS"}) {
        texts.push_back(Locale::GetText(fmt::format("SID_NOTIF_{}_T", name)));
        texts.push_back(Locale::GetText(fmt::format("SID_NOTIF_{}_D", name)));
    }
    return texts;
}

/// A backslash that begins no known sequence stays.
std::string ResolveEscapes(std::string a_text) {
    constexpr std::string_view kWritten = "nrt\\\"'";
    constexpr std::string_view kMeant = "\n\r\t\\\"'";
    // Each replacement leaves one character, and the loop then moves past it. Two backslashes
    // followed by an n therefore become one backslash and an n, not a line break. A backslash at
    // the very end has no partner and stays.
    for (std::size_t i = 0; i + 1 < a_text.size(); ++i) {
        const std::size_t known = kWritten.find(a_text[i + 1]);
        if (a_text[i] == '\\' && known != std::string_view::npos) a_text.replace(i, 2, 1, kMeant[known]);
    }
    return a_text;
}

}  // namespace

ENGINE_COMPONENT(GameNotificationsManager);

void GameNotificationsManager::Initialize(std::string a_channelName,
                                          std::optional<std::vector<std::string>> a_notificationStrings) {
    // A second call leaves the first channel and texts in place.
    if (Initialized()) {
        Log::Error("NotificationsManager already initialized.");
        return;
    }
    m_notificationTexts = a_notificationStrings ? *std::move(a_notificationStrings) : LocalisedTexts();
    m_channelID = a_channelName.empty() ? Application::Settings().identifier : std::move(a_channelName);
    // Set before the permission routine starts, as that routine calls the service and then
    // `OnForegrounding`, which needs it.
    m_platform = &Device::Notifications();
    m_platform->Open({.id = m_channelID, .name = "TavrikNotifications", .description = "Game notifications"});
    StartRoutine(AskForPermission());
}

void GameNotificationsManager::CreateTimeNotifications() {
    const LocalTime now = WallClock::LocalNow();
    // Midnight of the current day, so the hour is counted from there. On a Tuesday at 15:20 with a
    // favourite hour of 18, the first reminder is due on Wednesday at 18:00 and the same-day one
    // at 23:20.
    const auto today = std::chrono::floor<std::chrono::days>(now);
    const std::chrono::hours favouriteHour{Persistence::GetMostVisitedTime()};
    for (const DayReminder& reminder : kDayReminders) {
        SendWithTexts(reminder.type, today + reminder.days + favouriteHour);
    }
    SendWithTexts(EType::HOURS, now + kSameDayReminder);
}

void GameNotificationsManager::CreateAndSendNotification(int a_id, std::string a_title, std::string a_body,
                                                         LocalTime a_deliveryTime) {
    // Unlike `CreateNotification`, this does nothing before `Initialize` without logging an error.
    if (!m_platform) return;
    m_platform->Schedule({a_id, std::move(a_title), ResolveEscapes(std::move(a_body)), kBadgeNumber},
                         std::chrono::floor<std::chrono::seconds>(a_deliveryTime));
}

void GameNotificationsManager::CreateNotification(int a_id, std::string a_title, std::string a_body,
                                                  LocalTime a_deliveryTime) {
    if (!RequireInitialized()) return;
    m_pendingNotifications.push_back({{a_id, std::move(a_title), ResolveEscapes(std::move(a_body))}, a_deliveryTime});
}

void GameNotificationsManager::ScheduleAllNotifications() {
    // The service needs no check here: `CreateNotification` queues nothing before `Initialize`, so
    // the loop has no entries until then.
    for (PendingNotification& pending : m_pendingNotifications) {
        // Skipping scheduled entries keeps a repeated call from sending them twice. Entries whose
        // time has come are passed over but remain in the list.
        if (pending.Scheduled || pending.deliveryTime <= WallClock::LocalNow()) continue;
        m_platform->Schedule(pending.notification, std::chrono::floor<std::chrono::seconds>(pending.deliveryTime));
        pending.Scheduled = true;
    }
}

void GameNotificationsManager::CancelAllNotifications() {
    if (!RequireInitialized()) return;
    m_platform->CancelAll();
    // The device has dropped them, so the next `ScheduleAllNotifications` must hand over again
    // those that are still to come.
    for (PendingNotification& pending : m_pendingNotifications) pending.Scheduled = false;
}

void GameNotificationsManager::OnForegrounding() {
    if (m_platform) m_platform->ClearBadge();
    CancelAllNotifications();
    Persistence::AddVisitedTime(WallClock::LocalNow());
}

void GameNotificationsManager::OnBackgrounding() {
    CreateTimeNotifications();
    ScheduleAllNotifications();
}

void GameNotificationsManager::OnFocus(bool a_focused) {
    // Focus can change before `Initialize`; returning here keeps that from logging errors.
    if (!Initialized()) return;
    if (a_focused) {
        OnForegrounding();
    } else {
        OnBackgrounding();
    }
}

void GameNotificationsManager::OnDestroy() {
    if (m_platform) m_platform->Close();
}

Task<> GameNotificationsManager::AskForPermission() {
    // Whatever the answer, notifications are scheduled: the device decides whether they show.
    co_await WaitForCallback<bool>(std::bind_front(&NotificationService::RequestPermission, m_platform));
    // The game is already running by now, so this does what a return to the foreground would: it
    // clears the badge, cancels what is still scheduled and records the visit.
    OnForegrounding();
}

bool GameNotificationsManager::RequireInitialized() const {
    if (!Initialized()) Log::Error("Must call Initialize() first.");
    return Initialized();
}

void GameNotificationsManager::SendWithTexts(EType a_type, LocalTime a_deliveryTime) {
    const int id = static_cast<int>(a_type);
    const int textsNeeded = id * 2;
    // Ids start at 1 and take two texts each: id 5 needs ten, with its title at index 8 and its
    // body at 9. A list of eight texts thus serves the four day reminders and leaves out the
    // same-day one.
    if (std::ssize(m_notificationTexts) < textsNeeded) return;
    const std::string& title = m_notificationTexts[textsNeeded - 2];
    // The same-day reminder is for the languages that have a text for it.
    if (a_type == EType::HOURS && title.starts_with("SID_")) return;
    CreateAndSendNotification(id, title, m_notificationTexts[textsNeeded - 1], a_deliveryTime);
}

}  // namespace Tavrik
