/*
 * Starts the analytics service and holds back events until it is ready. Log and
 * RefreshUserProperties wrap their work in an action that runs at once after the start and is
 * queued before it; queuing also triggers the next attempt to start. When the service check
 * succeeds, the user properties are set and the queue is played in order. The rest names the
 * current screen for the events.
 */
#include "services/analytics/game_analyser.h"

#include <deque>

#include "app/language/language_manager.h"
#include "data/save/data_save_play.h"
#include "data/save/data_save_shop.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scenes.h"
#include "engine/text/utf8.h"
#include "platform/online/service.h"
#include "services/analytics/event_queue.h"
#include "services/device_tier.h"

namespace GameAnalyser {
namespace {

using Action = std::function<void()>;

constexpr double retryInitSeconds = 10;
constexpr std::size_t MaxQueuedEvents = 500;
constexpr int maxTextUnits = 100;

std::deque<Action> queued;
bool isInit = false;
bool isIniting = false;
// One full interval in the past, so that the first attempt is allowed even at time 0.
double lastInitTry = -retryInitSeconds;
std::function<std::string()> topBoardSource;

// Widened before the addition, which therefore cannot overflow an int.
std::int64_t MapMax() { return std::int64_t{DataSavePlay::StageTarget()} + 1; }

// Upper bounds belong to their bucket: 5 is "1-5", 6 is "6-20", 50 is "21-50" and 51 is "50+".
const char* BucketOf(int count) {
    if (count <= 0) return "0";
    if (count <= 5) return "1-5";
    if (count <= 20) return "6-20";
    return count <= 50 ? "21-50" : "50+";
}

// Reads the values when it runs, so a refresh that waited in the queue sends the state of that
// later moment.
void SetUserProperties() {
    using platform::Analytics::SetUserProperty;
    const auto flag = [](bool value) { return value ? "1" : "0"; };
    SetUserProperty("map_max", std::to_string(MapMax()));
    SetUserProperty("paid", flag(DataSaveShop::IsPaidUser()));
    SetUserProperty("no_ads", flag(DataSaveShop::IsRemovedAds()));
    SetUserProperty("lang", std::string(EnumName(language::LanguageManager::GetLanguage())));
    SetUserProperty("opens", BucketOf(DataSaveTracking::CountOpenGame()));
    SetUserProperty("rv_seen", BucketOf(rewardedDoneCount()));
    SetUserProperty("pp_node", std::to_string(highestProgressNode()));
    SetUserProperty("low_end", flag(DeviceTier::IsLowEnd()));
}

void OnDependenciesChecked(const platform::Task<>& check) {
    // Cleared on failure too, or Initialize would never try again.
    isIniting = false;
    if (!check.Succeeded()) {
        ::Log::Warning("Could not resolve all Firebase dependencies: {}", check.Error());
        return;
    }
    isInit = true;
    DataSaveTracking::LaunchesWithoutAnalytics.Set(0);
    // Set before the queue is played, so that the waiting events already go out with the
    // properties.
    SetUserProperties();
    for (const Action& action : std::exchange(queued, {})) action();
}

/// There is no timer: a failed start is tried again by whatever is logged next.
void CheckFirebaseAnalyticsLog(Action action) {
    if (isInit) return action();
    // At 500 waiting actions the oldest gives way to the newest.
    if (queued.size() == MaxQueuedEvents) queued.pop_front();
    // Queued before the start is tried: if the check finishes at once, this action is played with
    // the others.
    queued.push_back(std::move(action));
    Initialize();
}

}  // namespace

// The text is made valid UTF-8 before it is cut, and the limit counts UTF-16 units, not bytes.
Param::Param(const char* key, std::string_view text)
    : Parameter{key, std::string(Utf8::CutUtf16(Utf8::MakeValid(text), maxTextUnits))} {}

void Initialize() {
    const double now = Time::PreciseRealNow();
    // Does nothing once started, during a check, or within 10 seconds of the last attempt. After a
    // try at second 12, a call at 17 is ignored and one at 22 goes through.
    if (isInit || isIniting || !Time::HasReached(now, lastInitTry + retryInitSeconds)) return;
    lastInitTry = now;
    isIniting = true;
    platform::CheckDependencies(platform::Service::Analytics).Then(OnDependenciesChecked);
}

void RefreshUserProperties() { CheckFirebaseAnalyticsLog(SetUserProperties); }

// Both added values are taken now, so a queued event keeps the progress of its own moment. The
// name is kept as a bare pointer and must outlive the queue, as a string literal does.
void Log(const char* eventName, std::vector<Param> params) {
    params.emplace_back("map_max", MapMax());
    params.emplace_back("open_n", DataSaveTracking::CountOpenGame());
    CheckFirebaseAnalyticsLog([eventName, params = std::move(params)] {
        platform::Analytics::LogEvent(eventName, {params.begin(), params.end()});
    });
}

void SetTopBoardSource(std::function<std::string()> source) { topBoardSource = std::move(source); }

// Without a source, or when it names no board, the scene's name in lower case stands in.
std::string CurrentScreen() {
    const std::string board = topBoardSource ? topBoardSource() : "";
    return board.empty() ? Utf8::ToLower(Scenes::Current()) : NormalizeScreen(board);
}

// "Board Daily Shop " becomes "daily_shop". The prefix is tested before trimming, so a leading
// space would keep it in the name.
std::string NormalizeScreen(Text boardName) {
    constexpr Text prefix = "Board ";
    constexpr Text whiteSpace = " \t\r\n";
    if (boardName.starts_with(prefix)) boardName.remove_prefix(prefix.size());
    // On blank text the search finds nothing, and npos + 1 wraps to 0, which leaves an empty name.
    // The next line needs that check, as it may only search text that holds a visible character.
    boardName = boardName.substr(0, boardName.find_last_not_of(whiteSpace) + 1);
    if (!boardName.empty()) boardName.remove_prefix(boardName.find_first_not_of(whiteSpace));
    std::string screen = Utf8::ToLower(boardName);
    std::ranges::replace(screen, ' ', '_');
    return screen;
}

}  // namespace GameAnalyser
