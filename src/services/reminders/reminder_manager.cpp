/*
 * Sets the reminders when the game is paused or quits, clears them when it returns, and leads the
 * player through the permission questions. The answer to the system's question is looked up in
 * `ComeBack`, with the help of saved values that outlast the process. An overlay announced
 * beforehand has its reminders set early, so the pause it causes sets none. If no pause follows in
 * time, `Update` takes the announcement back.
 */
#include "services/reminders/reminder_manager.h"

#include "data/save/saved.h"
#include "engine/scene/game_time.h"
#include "platform/system/notifications.h"
#include "services/analytics/game_analyser.h"
#include "services/reminders/reminder_schedule.h"

namespace {

namespace Notifications = platform::Notifications;
using Permission = platform::NotificationPermission;
using GameAnalyser::LogNotifPerm;

constexpr double announcementSeconds = 15;
constexpr int maxSoftNo = 3;
constexpr std::string_view overlayPermission = "perm";

constexpr Saved<bool> requestPending{"REMINDER_PERM_PENDING"};
constexpr Saved<std::string> requestPlace{"REMINDER_PERM_PENDING_PLACE", "unknown"};
constexpr Saved<int> softNoCount{.key = "REMINDER_PERM_SOFT_NO", .range = SavedRange::amount};

struct Announcement {
    std::string source;
    double madeAt;
};

std::optional<Announcement> announcement;
bool permissionAsked = false;

// The pending mark is saved before the question appears, so the outcome can still be logged if the
// process ends meanwhile. The question may pause the game, hence the announcement.
void RequestSystemPermission(const std::string& place) {
    LogNotifPerm(place, "ask");
    requestPending.Set(true);
    requestPlace.Set(place);
    PlayerPreferences::Save();
    ReminderManager::NotifyOverlayPause(overlayPermission);
    // Any other status means that no question is open, so no pause is to be expected from it.
    if (Notifications::RequestPermission() != Permission::RequestPending) {
        ReminderManager::WithdrawOverlayPause(overlayPermission);
    }
}

// The third "later" raises the count from 2 to 3 and is logged as final. From the next launch on,
// `AskPermissionIfNeeded` stops at "fatigued".
void RememberSoftNo(const std::string& place) {
    softNoCount.Add(1);
    LogNotifPerm(place, softNoCount() >= maxSoftNo ? "soft_no_final" : "soft_no");
}

/// Null while the player has not decided.
const char* ResultOf(Permission permission) {
    switch (permission) {
        case Permission::Allowed: return "os_granted";
        case Permission::Denied: return "os_denied_now";
        case Permission::BlockedForApp: return "os_blocked";
        default: return nullptr;
    }
}

void ResolvePermissionResult() {
    const char* result = ResultOf(Notifications::Permission());
    // Without a decision the mark stays, and the next return looks again.
    if (!requestPending() || !result) return;
    requestPending.Set(false);
    PlayerPreferences::Save();
    LogNotifPerm(requestPlace(), result);
}

void ComeBack() {
    ReminderSchedule::ReportOpenedFromNotification();
    ResolvePermissionResult();
    ReminderSchedule::CancelAll();
}

}  // namespace

void ReminderManager::AskPermissionIfNeeded(const std::string& place) {
    // The flag is set before any test, so even a launch that only logs a status has used up its
    // one attempt.
    if (std::exchange(permissionAsked, true)) return;
    const Permission permission = Notifications::Permission();
    if (permission == Permission::Denied) return LogNotifPerm(place, "os_denied");
    if (permission == Permission::Allowed) return LogNotifPerm(place, "granted");
    if (softNoCount() >= maxSoftNo) return LogNotifPerm(place, "fatigued");
    if (!primingRequest) return RequestSystemPermission(place);
    primingRequest([place] { RequestSystemPermission(place); }, [place] { RememberSoftNo(place); });
}

void ReminderManager::NotifyOverlayPause(std::string_view source) {
    // While an announcement is alive the reminders are already set, and only its source and time
    // are renewed.
    if (!IsOverlayAnnounced()) ReminderSchedule::ScheduleAll();
    announcement = {std::string(source), Time::PreciseRealNow()};
}

void ReminderManager::WithdrawOverlayPause(std::string_view source) {
    // Only the latest source can withdraw: once another has announced itself, the earlier one no
    // longer has a say.
    if (!announcement || announcement->source != source) return;
    announcement.reset();
    ReminderSchedule::CancelAll();
}

bool ReminderManager::IsOverlayAnnounced() {
    return announcement && Time::PreciseRealNow() - announcement->madeAt <= announcementSeconds;
}

void ReminderManager::Start() {
    // Has to come before `ComeBack`, whose `CancelAll` empties the list of fire times that
    // `BeginLaunch` counts. The streak is also raised first, so that an opened reminder can then
    // reset it.
    ReminderSchedule::BeginLaunch();
    ComeBack();
}

void ReminderManager::Update() {
    // The argument is a view into the announcement itself, so `WithdrawOverlayPause` must not read
    // `source` after its reset.
    if (announcement && !IsOverlayAnnounced()) WithdrawOverlayPause(announcement->source);
}

void ReminderManager::OnPause(bool paused) {
    if (!paused) return ComeBack();
    if (!IsOverlayAnnounced()) ReminderSchedule::ScheduleAll();
    // An announcement covers one pause; the next one sets the reminders again.
    announcement.reset();
}

void ReminderManager::OnQuit() {
    // Runs whether or not an overlay is announced. `ScheduleAll` clears the old set first, so
    // nothing is doubled.
    ReminderSchedule::ScheduleAll();
    SceneSingleton::OnQuit();
}
