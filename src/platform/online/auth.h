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
    std::string providerId;
    std::string authorisationCode;  // from the games platform
    std::string email;
    std::string password;  // only in memory: the accounts keep a hash of it
};

/// Accounts. They are kept beside the online database, and who is signed in outlasts the launch
/// and a wipe of the preferences.
namespace Auth {

inline constexpr const char* gamesProviderId = "games";
inline constexpr const char* emailProviderId = "password";

Credential GamesCredential(const std::string& authorisationCode);
/// An e-mail address that has a password can be linked to an account, and signs in to it. The
/// address matches whatever the case of its letters, and the password whatever its Unicode form;
/// the account shows the address as it was linked.
Credential EmailCredential(const std::string& email, const std::string& password);

const std::optional<User>& CurrentUser();
/// Hears every change of the current user, before the task that caused it completes.
void SetStateListener(std::function<void()> listener);

Task<User> SignInAnonymously();
/// A games player's account is made at the first sign-in. An e-mail address signs in only to the
/// account it was linked to, and only with its password.
Task<User> SignIn(const Credential& credential);
Task<User> SignInWithEmailAndPassword(const std::string& email, const std::string& password);
/// Adds a way in to the current account, which keeps its id. Faults if it opens another account.
Task<User> Link(const Credential& credential);
/// Takes a way in away from the current account, which keeps its id. Faults if it has no such one.
Task<User> Unlink(const std::string& providerId);
void SignOut();

}  // namespace Auth
}  // namespace platform
