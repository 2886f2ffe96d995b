#pragma once

#include <functional>
#include <string>

#include "platform/online/games_platform.h"

/// The games platform, whose player is the usual way into an account.
namespace GooglePlayGamesSignInManager {

using Callback = std::function<void(bool success)>;
using LocalUser = platform::GamesPlatform::Player;

/// Answers false at once when the device is offline.
void SignInService(Callback onSuccess);
/// In a developer build, a stand-in who is always signed in.
LocalUser GetUser();

}  // namespace GooglePlayGamesSignInManager
