/*
 * Signs in to the games platform, sends it achievements, events and scores, and opens its views.
 * Nothing about the player is stored here: `IsSignIn` asks the platform and the network anew each
 * time. Reports are dropped when it says no, while views try a sign-in first.
 */
#include "services/online/google_play_games_sign_in_manager.h"

#include "app/network.h"
#include "engine/core/log.h"
#include "platform/build_settings.h"

namespace GooglePlayGamesSignInManager {
namespace {

namespace Games = platform::GamesPlatform;

// The request is already running when it arrives here, so without a callback there is nothing left
// to do.
void AnswerWhenDone(const platform::Task<>& request, Callback callback) {
    if (callback) request.Then([callback](const auto& done) { callback(done.Succeeded()); });
}

// `show` ignores its argument, which is there only so that it can serve as the callback of
// `SignInService`. It holds a copy of `view`, because that answer may come after this function has
// returned.
void Show(const Games::ShownView& view) {
    const auto show = [view](bool) {
        Games::Show(view).Then([](const platform::Task<>& shown) {
            if (!shown.Succeeded())
                Log::Warning("The games platform shows nothing: {}", shown.Error());
        });
    };
    if (IsSignIn()) return show(true);
    SignInService(show);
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

bool isSignin() { return GetUser().authenticated; }

bool IsSignIn() { return isSignin() && Network::InternetAccess(); }

bool IsSignInService() { return IsSignIn(); }

// When the report is dropped, `callBack` is not called either, so a caller must not wait for it.
// The same holds for the other reports that take one.
void ReportProgresschivement(const std::string& achievementID, double progress, Callback callBack) {
    if (IsSignIn()) AnswerWhenDone(Games::ReportProgress(achievementID, progress), callBack);
}

void IncrementingAchievement(const std::string& achievementID, int steps, Callback callBack) {
    if (IsSignIn()) AnswerWhenDone(Games::IncrementAchievement(achievementID, steps), callBack);
}

void RecordingEvent(const std::string& eventID, int step) {
    if (IsSignIn()) Games::IncrementEvent(eventID, step);
}

void ReportScore(const std::string& idLeaderboard, std::int64_t score, Callback callBack) {
    if (IsSignIn()) AnswerWhenDone(Games::ReportScore(idLeaderboard, score), callBack);
}

void ShowAchievementUI() { Show({Games::View::Achievements}); }

void ShowLeaderboardUI() { Show({Games::View::Leaderboards}); }

void ShowLeaderboardUI(const std::string& idLeadboard) {
    Show({Games::View::Leaderboard, idLeadboard});
}

}  // namespace GooglePlayGamesSignInManager
