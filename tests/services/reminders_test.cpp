/*
 * Checks when reminders are scheduled, removed and counted as ignored, by moving the virtual
 * clock, pausing the game and reading the notifications file. Pausing schedules them, while
 * launching or resuming removes them. The open hours, the ignored streak and the refusals live in
 * preferences, which a test sets before the code that reads them runs.
 */
#include "app/startup.h"
#include "platform/system/notifications.h"
#include "services/reminders/notification_priming_popup.h"
#include "services/reminders/reminder_manager.h"
#include "services/reminders/reminder_schedule.h"
#include "services/services_fixture.h"
#include "ui/frame/popup_notice.h"

namespace Notifications = platform::Notifications;
namespace Preferences = platform::Preferences;

class RemindersTest : public ServicesTest {
protected:
    static void Launch() {
        ReminderManager::Instance();
        RunFrames();
    }

    /// What the system holds scheduled, as the game left it in the system's file.
    static Texts Scheduled() {
        // Each text is the reminder's name, day and time, such as "daily_early 04 14:00", in the
        // order the file holds them.
        Texts reminders;
        const auto records = FileRecords("notifications.json");
        for (const auto& reminder : records.at(0).at("scheduled")) {
            reminders.push_back(
                reminder.at("intentData").get<std::string>() +
                platform::DateTime(reminder.at("fireTicks").get<std::int64_t>()).Format(" %d %R"));
        }
        return reminders;
    }
};

TEST_F(RemindersTest, FallInTheDaytimeAtThePlayersHour) {
    struct Case {
        const char* openHours;
        int hour;  // the offline rewards are full already, which is told an hour from then
        int minute;
        Texts expected;
    };
    // In the second case an hour from 2:00 is 3:00, at night, so the reminder moves to 19:00, and
    // neither 23 nor 2 serves as the player's hour. In the third, 21:00 is too late and is brought
    // forward to 20:45. In the fourth, 20:45 would be only 15 minutes off, so it waits for 9:00
    // the next day.
    const Case cases[] = {
        {"9,9,14,14,22", 12, 0, {"offline_early 03 13:00", "daily_early 04 14:00"}},
        {"23,x,2", 2, 0, {"offline_early 03 19:00", "daily_early 04 19:00"}},
        {"9", 20, 0, {"offline_early 03 20:45", "daily_early 04 09:00"}},
        {"9", 20, 30, {"offline_early 04 09:00", "daily_early 04 09:00"}},
    };
    for (const Case& test : cases) {
        Preferences::SetString("REMINDER_OPEN_HOURS", test.openHours);
        SetClock(3, test.hour, test.minute);
        ReminderSchedule::ScheduleAll();
        EXPECT_EQ(Scheduled(), test.expected) << test.openHours;
    }
}

TEST_F(RemindersTest, ALaunchCountsTheIgnoredAndRemovesTheRest) {
    Notifications::SetPermission(platform::NotificationPermission::Allowed);
    Preferences::SetInt("REMINDER_IGNORED_STREAK", 4);
    ReminderSchedule::ScheduleAll();
    // The reminder set at noon for 13:00 has passed untapped by 15:00, so the launch adds it to
    // the streak of 4.
    SetClock(3, 15);
    Launch();
    EXPECT_THAT(Scheduled(), IsEmpty());

    Game::SetPaused(true);
    EXPECT_THAT(Scheduled(), ElementsAre("offline_early 03 16:00")) << "the daily one is quiet";
    // The tap is taken in on resuming and ends the streak, so the next pause schedules both
    // reminders again.
    Notifications::Tap(1001);
    Game::SetPaused(false);
    EXPECT_THAT(Scheduled(), IsEmpty());
    Game::SetPaused(true);
    EXPECT_EQ(Scheduled().size(), 2u);
    Game::SetPaused(false);
    EXPECT_THAT(Sent("notif_open", "place"), ElementsAre("offline_early"));
}

TEST_F(RemindersTest, AnAnnouncedOverlaySchedulesUntilItExpires) {
    Launch();
    ReminderManager::NotifyOverlayPause("ad");
    // A withdrawal under another name leaves the "ad" announcement standing. It lapses by itself
    // between 14 and 16 seconds, and its reminders go with it.
    ReminderManager::WithdrawOverlayPause("perm");
    RunSeconds(14);
    EXPECT_EQ(Scheduled().size(), 2u);
    RunSeconds(2);
    EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(RemindersTest, AsksForPermissionOnceALaunch) {
    Launch();
    NotificationPrimingPopup::Install();
    ReminderManager::AskPermissionIfNeeded("daily_login");
    Scenes::Find<PopupNotice>()->OnClickConfirm();
    // Gives the first popup time to close, so the count below could only find one opened by the
    // second request.
    RunSeconds(1);
    ReminderManager::AskPermissionIfNeeded("offline_rewards");
    EXPECT_EQ(Popup::OpenPopupCount(), 0);
    Game::SetPaused(false);
    EXPECT_THAT(Sent("notif_perm", "result"), ElementsAre("ask", "exact_no", "os_granted"));
}

TEST_F(RemindersTest, ClosingThePopupCountsAsLater) {
    // With two refusals stored, closing this popup is the third and is reported as final.
    Preferences::SetInt("REMINDER_PERM_SOFT_NO", 2);
    NotificationPrimingPopup::Install();
    ReminderManager::AskPermissionIfNeeded("daily_login");
    Scenes::Find<PopupNotice>()->OnClickButtonExit();
    RunSeconds(1);
    EXPECT_THAT(Sent("notif_perm", "result"), ElementsAre("soft_no_final"));
}
