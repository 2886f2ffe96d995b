#include "services/online/google_play_games_sign_in_manager.h"

#include "app/network.h"
#include "engine/core/log.h"
#include "platform/build_settings.h"

namespace GooglePlayGamesSignInManager {
namespace {

namespace Games = platform::GamesPlatform;

void AnswerWhenDone(const platform::Task<>& request, Callback callback) {
    if (callback) request.Then([callback](const auto& done) { callback(done.Succeeded()); });
}

void Report(const char* kind, const std::string& id, double value, Callback callback = {}) {
    if (IsSignInService()) AnswerWhenDone(Games::Report(kind, id, value), std::move(callback));
}

void Show(const char* view, const std::string& id) {
    const auto show = [view, id](bool) { Games::Report(view, id, 0); };
    IsSignInService() ? show(true) : SignInService(show);
}

}  // namespace

void SignInService(Callback onSuccess) {
    if (Network::InternetAccess()) return AnswerWhenDone(Games::SignIn(), std::move(onSuccess));
    Log::Warning("[GooglePlayGamesSignInManager] SignIn blocked: no internet reachability.");
    if (onSuccess) onSuccess(false);
}

LocalUser GetUser() {
    if (platform::Settings().developer) return {platform::Device().uniqueId, true};
    return Games::LocalPlayer();
}

bool IsSignInService() { return GetUser().authenticated && Network::InternetAccess(); }

void ReportProgresschivement(const std::string& achievementID, double progress, Callback callBack) {
    Report("achievement_progress", achievementID, progress, std::move(callBack));
}

void IncrementingAchievement(const std::string& achievementID, int steps, Callback callBack) {
    Report("achievement_steps", achievementID, steps, std::move(callBack));
}

void RecordingEvent(const std::string& eventID, int step) { Report("event", eventID, step); }

void ReportScore(const std::string& idLeaderboard, double score, Callback callBack) {
    Report("score", idLeaderboard, score, std::move(callBack));
}

void ShowAchievementUI() { Show("view_achievements", ""); }

void ShowLeaderboardUI(const std::string& idLeadboard) { Show("view_leaderboard", idLeadboard); }

}  // namespace GooglePlayGamesSignInManager
