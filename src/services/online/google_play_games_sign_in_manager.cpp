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

}  // namespace GooglePlayGamesSignInManager
