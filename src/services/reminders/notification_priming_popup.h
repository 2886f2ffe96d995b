#pragma once

/// The game's own question whether the player wants reminders.
namespace NotificationPrimingPopup {

/// Makes it the first step of `ReminderManager`'s permission flow.
void Install();

}  // namespace NotificationPrimingPopup
