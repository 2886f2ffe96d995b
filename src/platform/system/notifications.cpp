/*
 * Keeps notification channels, scheduled notifications and the permission in one record, which is
 * read from its file at first use and written back whole after each change to it. The tapped
 * notification is held apart, in memory only, so it does not outlast the run.
 */
#include "platform/system/notifications.h"

#include <map>
#include <vector>

#include "platform/storage/json.h"

namespace platform {

// Reading throws when a listed field is absent, and ReadRecord then gives a fresh record. A field
// added here therefore makes files written before it read as empty.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(NotificationChannel, id, name, description)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Notification, id, channelId, title, text, smallIcon, fireTicks,
                                   intentData)

namespace Notifications {
namespace {

constexpr const char* fileName = "notifications.json";

struct Records {
    NotificationPermission permission = NotificationPermission::NotRequested;
    std::map<std::string, NotificationChannel> channels;
    std::vector<Notification> scheduled;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Records, permission, channels, scheduled)

std::optional<Notification> tapped;

Records& TheRecords() {
    static auto records = ReadRecord<Records>(fileName);
    return records;
}

void Store() { WriteRecord(fileName, TheRecords()); }

}  // namespace

void RegisterChannel(const NotificationChannel& channel) {
    TheRecords().channels[channel.id] = channel;
    Store();
}

void Schedule(const Notification& notification) {
    auto& scheduled = TheRecords().scheduled;
    // Dropping the old one first keeps at most one entry for each id.
    std::erase_if(scheduled, [&](const Notification& old) { return old.id == notification.id; });
    scheduled.push_back(notification);
    Store();
}

void CancelAll() {
    TheRecords().scheduled.clear();
    Store();
}

std::optional<Notification> OpenedFrom() { return tapped; }

void Tap(int id) {
    for (const Notification& notification : TheRecords().scheduled) {
        if (notification.id == id) {
            // This is a copy, so it outlives CancelAll. An id that is not scheduled leaves the
            // earlier tap as it was.
            tapped = notification;
        }
    }
}

NotificationPermission Permission() { return TheRecords().permission; }

NotificationPermission RequestPermission() {
    // An answer already given stands: after Denied, another request still returns Denied.
    if (Permission() == NotificationPermission::NotRequested) {
        SetPermission(NotificationPermission::Allowed);
    }
    return Permission();
}

void SetPermission(NotificationPermission permission) {
    TheRecords().permission = permission;
    Store();
}

}  // namespace Notifications
}  // namespace platform
