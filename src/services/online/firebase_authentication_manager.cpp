/*
 * Signs the player in to an account, anonymously, by email or through the games platform, and
 * keeps a copy of the current user in `user`. `Initialize` has to run first, because it installs
 * the listener that refreshes this copy; the request callbacks never write it. A sign-in holds
 * `signingIn` from its first step until `Finish` frees it and answers. The games route is the
 * longest: platform sign-in, server code, credential, then a link or a sign-in.
 */
#include "services/online/firebase_authentication_manager.h"

#include "engine/core/log.h"
#include "engine/scene/scenes.h"
#include "platform/build_settings.h"
#include "platform/online/games_platform.h"
#include "platform/online/service.h"
#include "services/online/google_play_games_sign_in_manager.h"

namespace FirebaseAuthenticationManager {
namespace {

namespace Auth = platform::Auth;
using platform::Task;
using platform::User;

bool initializing = false;  // `Initialize` has run
bool signingIn = false;
std::optional<User> user;

void OnStateChanged() {
    const std::optional<User>& current = Auth::CurrentUser();
    if (current == user) return;
    // When `current` is empty, `user` cannot be, since the two differ. The id of the account that
    // left is read from the old copy, so this comes before the assignment.
    Log::Info("Signed {} {}", current ? "in" : "out", current ? current->id : user->id);
    user = current;
}

// True says only that `Initialize` was called: a failed dependency check does not take it back.
bool CheckInitialized() {
    if (!initializing) Log::Error("Not init");
    return initializing;
}

/// Takes the one place for a sign-in, if it is free.
bool TryBegin() { return CheckInitialized() && !std::exchange(signingIn, true); }

// Frees the place before answering, so a callback may start another sign-in at once.
void Finish(const Callback& callback, bool success) {
    signingIn = false;
    if (callback) callback(success);
}

void FinishWhenDone(const Task<User>& request, Callback callback = {}) {
    request.Then([callback](const Task<User>& done) {
        if (done.Succeeded()) {
            Log::Info("User signed in successfully: {} ({})", done.Result().displayName,
                      done.Result().id);
        } else {
            Log::Warning("The account service refused: {}", done.Error());
        }
        Finish(callback, done.Succeeded());
    });
}

void SignInWithCredential(const platform::Credential& credential, Callback callback = {}) {
    // The games route takes the place without asking for `Initialize`, so that is noticed here and
    // the place given back.
    if (!CheckInitialized()) return Finish(callback, false);
    Log::Info("{}", user ? "Link to account:" + user->id : "Sign in account");
    FinishWhenDone(user ? Auth::Link(credential) : Auth::SignIn(credential), std::move(callback));
}

void SignInWithServerCode(Callback callback) {
    platform::GamesPlatform::RequestAuthorisationCode().Then([callback](const auto& code) {
        if (code.Succeeded()) {
            return SignInWithCredential(Auth::GamesCredential(code.Result()), callback);
        }
        Log::Warning("No authorisation code came back, so the sign-in ends: {}", code.Error());
        Finish(callback, false);
    });
}

}  // namespace

void Initialize() {
    if (std::exchange(initializing, true)) return;
    platform::CheckDependencies(platform::Service::Auth).Then([](const Task<>& check) {
        if (!check.Succeeded()) Log::Info("Accounts are not available: {}", check.Error());
    });
    Auth::SetStateListener(OnStateChanged);
    // Picks up an account that is signed in already. If the listener reports it too, the
    // comparison drops the repeat.
    OnStateChanged();
}

const std::optional<User>& GetUser() { return user; }

void SignInWithGooglePlayGames(Callback callback) {
    // Comes before the flag is taken: `SignInAnonymously` takes it itself, and would otherwise be
    // refused without an answer.
    if (platform::Settings().developer) return SignInAnonymously(std::move(callback));
    if (std::exchange(signingIn, true)) {
        Log::Warning(
            "[FirebaseAuthenticationManager] SignInWithGooglePlayGames blocked: already signingIn "
            "from a previous call.");
        if (callback) callback(false);
        return;
    }
    GooglePlayGamesSignInManager::SignInService([callback](bool success) {
        Log::Info(
            "[FirebaseAuthenticationManager] GooglePlayGamesSignInManager.SignInService result: "
            "success={}",
            success ? "True" : "False");
        // The place stays taken here, and the later steps free it.
        if (success) return SignInWithServerCode(callback);
        Finish(callback, false);
        Log::Warning("Log In GooglePlayGames error.");
    });
}

void SignInAnonymously(Callback callback) {
    if (TryBegin()) FinishWhenDone(Auth::SignInAnonymously(), std::move(callback));
}

void SignInWithGameCenter(Callback callback) {
    if (platform::Settings().developer) SignInAnonymously(std::move(callback));
}

void SignInWithEmailAndPassword(const std::string& email, const std::string& password) {
    if (!TryBegin()) return;
    const auto credential = Auth::EmailCredential(email, password);
    FinishWhenDone(user ? Auth::Link(credential) : Auth::SignIn(credential));
}

void UnlinkProvider(const std::string& provider) {
    if (!TryBegin()) return;
    // `TryBegin` has taken the place, so leaving early must free it.
    if (!user) {
        signingIn = false;
        return;
    }
    Auth::Unlink(provider).Then([](const Task<User>& done) {
        signingIn = false;
        if (!done.Succeeded()) return Log::Warning("Unlinking failed: {}", done.Error());
        Log::Info("Credentials successfully unlinked from user: {} ({})", done.Result().displayName,
                  done.Result().id);
    });
}

// `Log::Info` still finds the logger in here, because a name before `::` is never looked up as a
// function. The text is captured by copy, since the caller's string may be gone by the end of the
// frame.
void Log(const std::string& logStr) {
    Scenes::AtFrameEnd([logStr] { Log::Info("{}", logStr); });
}

// `user` is not touched here; it empties through `OnStateChanged`.
void SignOut() {
    signingIn = false;
    if (CheckInitialized() && user) Auth::SignOut();
}

}  // namespace FirebaseAuthenticationManager
