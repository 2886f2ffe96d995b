#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/online/auth.h"

/// The account whose id keys the cloud backup and the arena records. Nothing signs in by itself.
/// One sign-in runs at a time, and answers once, on the main thread.
namespace FirebaseAuthenticationManager {

using Callback = std::function<void(bool signedIn)>;

/// Comes before everything else here.
void Initialize();
/// Nothing while nobody is signed in.
const std::optional<platform::User>& GetUser();

/// Links the games player to the account that is signed in, if there is one. Answers false at
/// once during another sign-in. A developer build signs in anonymously instead.
void SignInWithGooglePlayGames(Callback callback);
/// No answer during another sign-in.
void SignInAnonymously(Callback callback);
/// The other phone platform's sign-in, which this machine lacks: only a developer build answers,
/// signed in anonymously.
void SignInWithGameCenter(Callback callback);
/// Links the address to the account that is signed in, or else signs in with it. Nothing during
/// another sign-in; the outcome is only logged, and the password never.
void SignInWithEmailAndPassword(const std::string& email, const std::string& password);
/// Takes a way in, such as `platform::Auth::gamesProviderId`, from the signed-in account.
void UnlinkProvider(const std::string& provider);
void SignOut();

/// At the end of this frame.
void Log(const std::string& logStr);

}  // namespace FirebaseAuthenticationManager
