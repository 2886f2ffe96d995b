#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/online/task.h"

namespace platform {

struct User {
    std::string id;
    std::string displayName;
    std::vector<std::string> providerIds;

    bool IsAnonymous() const { return providerIds.empty(); }
    bool HasProvider(const std::string& providerId) const;
    bool operator==(const User&) const = default;
};

struct Credential {
    std::string authorisationCode;
};

/// Accounts. They are kept beside the online database, and who is signed in outlasts the launch
/// and a wipe of the preferences.
namespace Auth {

inline constexpr const char* gamesProviderId = "games";

Credential GamesCredential(const std::string& authorisationCode);

const std::optional<User>& CurrentUser();
/// Hears every change of the current user, before the task that caused it completes.
void SetStateListener(std::function<void()> listener);

Task<User> SignInAnonymously();
/// A games player's account is made at the first sign-in.
Task<User> SignIn(const Credential& credential);
/// Adds a way in to the current account, which keeps its id. Faults if it opens another account.
Task<User> Link(const Credential& credential);
void SignOut();

}  // namespace Auth
}  // namespace platform
