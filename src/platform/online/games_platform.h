#pragma once

#include <string>

#include "platform/online/task.h"

/// A games platform with one local player, who is known by name.
namespace platform::GamesPlatform {

/// For the sign-in button.
inline constexpr const char* name = "Local Games";

struct Player {
    std::string id;
    bool authenticated = false;
};

void SetPlayerName(const std::string& playerName);
Player LocalPlayer();

Task<> SignIn();
/// A code that `Auth::GamesCredential` can use once. Faults unless the player is signed in.
Task<std::string> RequestAuthorisationCode();
/// For the account service: the player a code was given to. Throws for any other code.
std::string Redeem(const std::string& code);

}  // namespace platform::GamesPlatform
