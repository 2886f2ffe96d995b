/*
 * Chooses the times and texts of two reminders, one for offline rewards and one for a later day,
 * and measures how the player responds. Its memory between launches is in saved values: recent
 * opening hours give the preferred hour, and stored fire times show the next launch which
 * reminders have come due. Those raise a streak that silences the daily text, until a reminder is
 * opened. `BeginLaunch` must run before the first `CancelAll`, which erases the stored times.
 */
#include "services/reminders/reminder_schedule.h"

#include <charconv>
#include <sstream>

#include <fmt/format.h>

#include "app/language/language_manager.h"
#include "data/balance/data_balance_features.h"
#include "data/balance/rewards/data_balance_battle_pass.h"
#include "data/balance/rewards/data_balance_offline_rewards.h"
#include "data/save/data_save_offline_rewards.h"
#include "data/save/data_save_play.h"
#include "platform/build_settings.h"
#include "platform/clock.h"
#include "platform/system/notifications.h"
#include "screens/rewards/quests/quest_rules.h"
#include "services/analytics/game_analyser.h"

namespace ReminderSchedule {
namespace {

namespace Notifications = platform::Notifications;
using platform::DateTime;
using platform::Clock::Now;
using Numbers = std::vector<std::int64_t>;

constexpr const char* channelId = "av2_reminder";
constexpr int idOffline = 1001;
constexpr int idMorning = 1002;
constexpr int hourFrom = 8;
// Exclusive: 20:59 still counts as daytime, 21:00 does not.
constexpr int hourTo = 21;
constexpr int defaultHour = 19;
// In hours, so 20:45.
constexpr double lastCallHour = 20.75;
constexpr double lastCallLeadMinutes = 45;
constexpr double morningLeadHours = 6;
constexpr double offlineLeadSeconds = 3600;
constexpr double fastRefillLeadSeconds = 1800;
constexpr int maxHoursKept = 5;
constexpr int maxIgnoredBeforeQuiet = 5;
constexpr int lastEarlyStage = 1;

constexpr Saved<std::string> openHours{"REMINDER_OPEN_HOURS"};
constexpr Saved<std::string> pendingFireTicks{"REMINDER_PENDING_FIRE"};
constexpr Saved<int> ignoredStreak{.key = "REMINDER_IGNORED_STREAK", .range = SavedRange::amount};
constexpr Saved<std::string> lastOpenKey{"REMINDER_LAST_OPEN_KEY"};

/// Entries that are no numbers are passed over.
Numbers ReadList(const Saved<std::string>& list) {
    Numbers numbers;
    std::istringstream entries(list());
    for (std::string entry; std::getline(entries, entry, ',');) {
        std::int64_t number = 0;
        const char* end = entry.data() + entry.size();
        const auto [stop, error] = std::from_chars(entry.data(), end, number);
        // The number must fill the whole entry: "19" is kept, while "19x" stops early and an empty
        // entry is an error.
        if (error == std::errc() && stop == end) numbers.push_back(number);
    }
    return numbers;
}

// The newest number goes to the end and the oldest fall off the front. With `mostKept` at 5, a
// sixth number pushes out the first.
void Append(const Saved<std::string>& list, std::int64_t number, int mostKept = INT_MAX) {
    Numbers numbers = ReadList(list);
    numbers.push_back(number);
    while (std::ssize(numbers) > mostKept) numbers.erase(numbers.begin());
    list.Set(fmt::to_string(fmt::join(numbers, ",")));
}

bool CanPostNotification() {
    return Notifications::Permission() == platform::NotificationPermission::Allowed;
}

/// The daytime hour at which the player most often came lately; of two, the later.
int PreferredHour() {
    const Numbers hours = ReadList(openHours);
    int best = defaultHour;
    // Starting at 1 lets a single visit beat the default hour, while an hour without visits cannot
    // win.
    std::ptrdiff_t bestCount = 1;
    for (int hour = hourFrom; hour < hourTo; ++hour) {
        // `>=` gives a tie to the later hour. For 9, 20, 9, 20, 12 the best is first 9 with two
        // visits, then 20 with two. If the list holds only 23, no hour in the range matches and 19
        // remains.
        if (const auto count = std::ranges::count(hours, hour); count >= bestCount) {
            best = hour;
            bestCount = count;
        }
    }
    return best;
}

// A time in the evening is brought forward if possible. With 22:00 wanted, at 18:00 the result is
// 20:45 today; at 20:10 that is less than 45 minutes away, so it becomes the preferred hour
// tomorrow. A time such as 03:00 waits for the preferred hour of the same day.
DateTime ShiftIntoDaytime(DateTime when) {
    if (when.Hour() >= hourFrom && when.Hour() < hourTo) return when;
    const DateTime preferred = when.Date().AddHours(PreferredHour());
    const DateTime lastCall = when.Date().AddHours(lastCallHour);
    if (when.Hour() < hourFrom && preferred > Now()) return preferred;
    if (when.Hour() >= hourTo && lastCall >= Now().AddMinutes(lastCallLeadMinutes)) return lastCall;
    return preferred.AddDays(1);
}

std::string TagFor(const std::string& subject) {
    return DataSavePlay::StageTarget() <= lastEarlyStage ? subject + "_early" : subject;
}

void Send(int id, DateTime when, const char* bodyKey, const char* subject) {
    using language::LanguageManager::GetText;
    // The tag travels with the notification and comes back in `ReportOpenedFromNotification`, so
    // setting and opening are logged under the same name.
    const std::string tag = TagFor(subject);
    Notifications::Schedule({.id = id,
                             .channelId = channelId,
                             .title = GetText("txt_notif_title"),
                             .text = GetText(bodyKey),
                             .smallIcon = "ic_stat_av2",
                             .fireTicks = when.Ticks(),
                             .intentData = tag});
    // Recorded even without permission; `CountIgnoredOfLastSession` makes that test when it
    // counts.
    Append(pendingFireTicks, when.Ticks());
    const auto inMinutes = static_cast<int>(std::nearbyint((when - Now()).TotalMinutes()));
    GameAnalyser::LogNotifSet(tag, inMinutes, CanPostNotification());
}

void ScheduleOffline() {
    using namespace DataBalanceOfflineRewards;
    if (!DataBalanceFeatures::IsOfflineRewardsUnlocked()) return;
    const double remaining = MaxTimeOffline - DataSaveOfflineRewards::GetTimeOffline();
    // The lower bound keeps the reminder from following too soon after the player leaves: with 600
    // seconds remaining it still waits 3600, or at least 1800 during a fast refill.
    const double delay = IsFastRefillActive()
                             ? std::max(remaining / FastRefillScale, fastRefillLeadSeconds)
                             : std::max(remaining, offlineLeadSeconds);
    Send(idOffline, ShiftIntoDaytime(Now().AddSeconds(delay)), "txt_notif_offline", "offline");
}

void ScheduleMorning() {
    DateTime when = Now().Date().AddDays(1).AddHours(PreferredHour());
    if (when <= Now().AddHours(morningLeadHours)) when = when.AddDays(1);
    // The cases share one id and exclude each other, with quests first, then the battle pass. Each
    // of these needs at least two unclaimed rewards. The streak silences only the daily text, so
    // five ignored reminders do not stop the other two.
    if (QuestRules::CountCompletedUnclaimedQuests() > 1) {
        Send(idMorning, when, "txt_notif_quest", "quest");
    } else if (DataBalanceBattlePass::CountUnclaimedTiers() > 1) {
        Send(idMorning, when, "txt_notif_bp", "bp");
    } else if (ignoredStreak() < maxIgnoredBeforeQuiet) {
        Send(idMorning, when, "txt_notif_daily", "daily");
    }
}

// If both reminders have come due by the time of the launch, the streak grows by 2. Without
// permission the player cannot have seen them, so they do not count as ignored.
void CountIgnoredOfLastSession() {
    const auto hasFired = [](std::int64_t ticks) { return ticks <= Now().Ticks(); };
    const auto fired =
        static_cast<int>(std::ranges::count_if(ReadList(pendingFireTicks), hasFired));
    if (fired > 0 && CanPostNotification()) ignoredStreak.Add(fired);
}

void ReportExactScheduling() {
    static bool exactReported = false;
    if (std::exchange(exactReported, true)) return;
    GameAnalyser::LogNotifPerm("exact", Notifications::schedulesExactly ? "exact_yes" : "exact_no");
}

}  // namespace

void BeginLaunch() {
    // Done once a launch and not on each return, so the five hours kept stand for five launches.
    Append(openHours, Now().Hour(), maxHoursKept);
    CountIgnoredOfLastSession();
    Notifications::RegisterChannel({channelId, platform::Settings().productName, "Reminders"});
}

void ReportOpenedFromNotification() {
    const auto opened = Notifications::OpenedFrom();
    if (!opened) return;
    const std::string key = fmt::format("{}|{}", opened->id, opened->fireTicks);
    // This runs on every return to the game, and the same notification may be reported again. Its
    // id and fire time together tell one opening from the next, even after a restart.
    if (lastOpenKey() == key) return;
    lastOpenKey.Set(key);
    ignoredStreak.Set(0);
    PlayerPreferences::Save();
    GameAnalyser::LogNotifOpen(opened->intentData.empty() ? "unknown" : opened->intentData);
}

void ScheduleAll() {
    // Clears the old set first, so that the stored fire times belong to this set alone.
    CancelAll();
    ReportExactScheduling();
    ScheduleOffline();
    ScheduleMorning();
    // Saved at once, since the process may end in the background without another chance.
    PlayerPreferences::Save();
}

void CancelAll() {
    // Times of cancelled reminders must go too, or a later launch would count them as ignored once
    // they had passed.
    pendingFireTicks.Set("");
    Notifications::CancelAll();
}

}  // namespace ReminderSchedule
