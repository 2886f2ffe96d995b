/*
 * Sets the lasting services going once. The instances asked for here are dropped, so the calls
 * matter only for what they set off. A second call would leave two save banners, since
 * SaveNotices::Install clones its template each time.
 */
#include "services/services.h"

#include "services/adverts/google_ads.h"
#include "services/diagnostics/exit_info_reporter.h"
#include "services/diagnostics/low_memory_guard.h"
#include "services/diagnostics/performance_watcher.h"
#include "services/online/firebase_database_manager.h"
#include "services/reminders/notification_priming_popup.h"
#include "services/reminders/reminder_manager.h"
#include "services/save_notices.h"

void Services::Start() {
    LowMemoryGuard::Instance();
    PerformanceWatcher::Instance();
    ExitInfoReporter::Instance();
    FirebaseDatabaseManager::Instance();
    GoogleAds::Instance();
    NotificationPrimingPopup::Install();
    ReminderManager::Instance();
    SaveNotices::Install();
}
