/*
 * Checks which local notifications are scheduled when the player leaves the game, and what is
 * cancelled or stored on the return. Losing focus makes the manager fill the headless service's
 * schedule, and regaining it clears that schedule. The tests move the device's clock in between
 * and compare the schedule as lines of text. Initialize has to run before the manager is of use.
 */
#include "engine/storage/Store.h"
#include "tests/toolkit/ToolkitTest.h"
#include "toolkit/Scripts/General/Persistence.h"
#include "toolkit/Scripts/Notifications/GameNotificationsManager.h"
#include "toolkit/Scripts/Utils/Saving/DateText.h"

namespace Tavrik {
namespace {

using namespace Engine;
using namespace std::chrono;

/// The device's clock starts at noon on 15 January 2025.
class NotificationsTest : public ToolkitTest {
protected:
    void Initialize() {
        // The strings go in pairs of title and text: days 1, 2, 3 and 7, then the one that comes
        // eight hours after leaving.
        m_manager.Initialize({}, {{"T1", "one\\ntwo \\d", "T2", "D2", "T3", "D3", "T7", "D7", "T8", "D8"}});
        m_engine.Step(0);
        m_engine.Step(0);
    }

    void Pass(seconds a_time) { m_engine.Platform().PassTime(static_cast<double>(a_time.count())); }

    // Gives one line per notification, as id, title and time, in the order in which the service
    // holds them.
    std::vector<std::string> Schedule() const {
        std::vector<std::string> lines;
        for (const auto& [notification, time] : m_service.Scheduled()) {
            lines.push_back(fmt::format("{} {} {}", notification.id, notification.title,
                                        DateText::ToText(time, Persistence::DTFormat)));
        }
        return lines;
    }

    HeadlessNotifications& m_service = m_engine.Platform().GetNotificationService();
    GameNotificationsManager& m_manager = Build<GameNotificationsManager>(R"({"GameNotificationsManager": {}})");
};

TEST_F(NotificationsTest, LeavingBeforeMidnightSchedulesFromTodaysDateAtTheFavouriteHour) {
    m_service.SetAllowed(false);
    Initialize();
    Pass(11h + 30min);
    // It is 23:30 on the 15th now. The days count from that date and take the hour of the noon
    // visit, while the last one is 23:30 plus eight hours, so 07:30. No permission is needed to
    // schedule.
    m_engine.SetFocus(false);
    EXPECT_THAT(Schedule(), ElementsAre("1 T1 01/16/2025 12:00", "2 T2 01/17/2025 12:00", "3 T3 01/18/2025 12:00",
                                        "4 T7 01/22/2025 12:00", "5 T8 01/16/2025 07:30"));
    EXPECT_EQ(m_service.Scheduled().at(0).notification.text, "one\ntwo \\d");
    // By time T1 is second, after the one at 07:30, and its badge is 2.
    EXPECT_EQ(m_service.Scheduled().at(0).notification.badgeNumber, 2);
}

TEST_F(NotificationsTest, TimesStayOnTheLocalClockAcrossAChangeOfDaylightSaving) {
    // It is already 02:00 on the 16th here, and the clocks go forward an hour later.
    const sys_seconds change = sys_days{2025y / 1 / 15} + 13h;
    m_engine.Platform().SetTimeZone(
        {.offset = 14h, .daylightSavingStart = change, .daylightSavingEnd = change + days{90}});
    Initialize();
    m_engine.SetFocus(false);
    // Sums are made on the local clock: 02:00 plus eight hours gives 10:00, although the skipped
    // hour makes the real wait only seven.
    EXPECT_THAT(Schedule(), ElementsAre("1 T1 01/17/2025 02:00", "2 T2 01/18/2025 02:00", "3 T3 01/19/2025 02:00",
                                        "4 T7 01/23/2025 02:00", "5 T8 01/16/2025 10:00"));

    Pass(2h);
    m_engine.SetFocus(true);
    // Two hours after 02:00 the clock shows 05:00, because the change fell in between.
    EXPECT_EQ(Store::GetString("LAST_ACTIVE_TIME"), "01/16/2025 05:00");
}

TEST_F(NotificationsTest, ComingBackSoonCancelsEverythingButCountsNoVisit) {
    Initialize();
    m_engine.SetFocus(false);
    Pass(10min);
    m_engine.SetFocus(true);
    EXPECT_THAT(Schedule(), IsEmpty());
    EXPECT_EQ(m_service.BadgeClears(), 2);
    // A counted visit would have stored 12:10.
    EXPECT_EQ(Store::GetString("LAST_ACTIVE_TIME"), "01/15/2025 12:00");
}

TEST_F(NotificationsTest, WithoutTranslationsOrVisitsFourComeAtEleven) {
    m_manager.Initialize();
    m_manager.OnBackgrounding();
    EXPECT_THAT(Schedule(), SizeIs(4));
    // With no translations the key itself serves as the title, and the eight-hour notification is
    // left out.
    EXPECT_EQ(Schedule().back(), "4 SID_NOTIF_DAY7_T 01/22/2025 11:00");
}

TEST_F(NotificationsTest, QueuedNotificationsAreScheduledAgainWhileTheyLieAhead) {
    // An empty list of strings, unlike none at all, brings no daily notifications, so just the two
    // queued here are scheduled.
    m_manager.Initialize("channel", std::vector<std::string>{});
    m_manager.CreateNotification(20, "Soon", "", WallClock::LocalNow() + 1h);
    m_manager.CreateNotification(21, "Later", "", WallClock::LocalNow() + 3h);
    m_engine.Advance(0.1);
    m_engine.SetFocus(false);
    EXPECT_THAT(Schedule(), SizeIs(2));
    // The clock now stands at 14:00, so the notification for 13:00 is past and is not scheduled
    // again on the second leaving.
    Pass(2h);
    m_engine.SetFocus(true);
    m_engine.SetFocus(false);
    EXPECT_THAT(Schedule(), ElementsAre("21 Later 01/15/2025 15:00"));
}

TEST_F(NotificationsTest, TheServiceIsOpenedOnceAndOnlyThenUsed) {
    m_engine.SetFocus(false);
    m_engine.SetFocus(true);
    m_manager.CancelAllNotifications();
    Initialize();
    m_manager.Initialize("other");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Must call Initialize() first.", "NotificationsManager already initialized."));
    // The second Initialize is refused, so its channel does not replace the first.
    EXPECT_EQ(m_service.Channel().value().id, "com.example.test");
    m_manager.Object().DestroyNow();
    EXPECT_FALSE(m_service.Channel());
}

}  // namespace
}  // namespace Tavrik
