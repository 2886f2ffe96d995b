#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct Notification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::int64_t fireTicks = 0;  // of the local date and time
    std::string intentData;
};

enum class NotificationPermission {
    NotRequested,
    Allowed,
    Denied,
    DeniedDontAskAgain,
    RequestPending,
    BlockedForApp,
};

/// Local notifications, kept in "notifications.json". Nothing runs while the game is closed, so
/// they are recorded but not shown.
namespace Notifications {

inline constexpr bool schedulesExactly = false;

void RegisterChannel(const NotificationChannel& channel);
/// Takes the place of a scheduled one with the same id.
void Schedule(const Notification& notification);
void CancelAll();

/// The notification that brought the game to the front.
std::optional<Notification> OpenedFrom();
/// What a tap on that scheduled notification does.
void Tap(int id);

NotificationPermission Permission();
/// The desktop has no dialog for it: a first request is allowed at once.
NotificationPermission RequestPermission();
/// What the player would do in the system's settings.
void SetPermission(NotificationPermission permission);

}  // namespace Notifications
}  // namespace platform
