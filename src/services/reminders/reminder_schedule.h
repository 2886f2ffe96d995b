#pragma once

/// Which reminders to leave for a player who goes away, and for when: one that the offline
/// rewards are full and one for the next day, both in the daytime.
namespace ReminderSchedule {

/// Once a launch: notes the hour, and counts the reminders that fired without bringing the player.
void BeginLaunch();
/// Reports the reminder that brought the player back, unless it was reported before.
void ReportOpenedFromNotification();

void ScheduleAll();
void CancelAll();

}  // namespace ReminderSchedule
