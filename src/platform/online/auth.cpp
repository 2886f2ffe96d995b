#include "platform/online/auth.h"

#include <algorithm>
#include <map>

#include "platform/digest.h"
#include "platform/online/games_platform.h"
#include "platform/online/server.h"
#include "platform/online/service.h"
#include "platform/storage/json.h"

namespace platform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(User, id, displayName, providerIds)

bool User::HasProvider(const std::string& providerId) const {
    return std::ranges::count(providerIds, providerId) > 0;
}

namespace Auth {
namespace {

constexpr const char* sessionFile = "account.json";
constexpr const char* loginsDocument = "logins";
constexpr std::size_t idEntropyBytes = 16;

/// One way into an account.
struct Login {
    std::string providerId;
    std::string name;
    std::string userId;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Login, providerId, name, userId)

using Logins = std::vector<Login>;

std::function<void()> stateListener;

std::optional<User>& Session() {
    static std::optional<User> session = [] {
        const User saved = ReadRecord<User>(sessionFile);
        return saved.id.empty() ? std::nullopt : std::optional(saved);
    }();
    return session;
}

void SetSession(const std::optional<User>& user) {
    Session() = user;
    WriteRecord(sessionFile, user.value_or(User()));
    if (stateListener) {
        stateListener();
    }
}

std::string CurrentId() {
    if (!Session()) {
        throw std::runtime_error("Nobody is signed in");
    }
    return Session()->id;
}

std::string NewId() { return Digest(RandomBytes(idEntropyBytes)); }

/// Lets `change` edit the logins, then signs in to the account whose id it answers.
User Enter(const std::function<std::string(Logins&)>& change) {
    User user;
    Server::Update(loginsDocument, [&](const std::string& text) {
        Logins logins = text == "null" ? Logins() : nlohmann::json::parse(text).get<Logins>();
        user.id = change(logins);
        for (const Login& login : logins) {
            if (login.userId == user.id) {
                user.providerIds.push_back(login.providerId);
                user.displayName = login.name;
            }
        }
        return ToText(nlohmann::json(logins));
    });
    SetSession(user);
    return user;
}

/// The login that a credential stands for, as yet without its account.
Login Identify(const Credential& credential) {
    return {gamesProviderId, GamesPlatform::Redeem(credential.authorisationCode)};
}

const Login* Find(const Logins& logins, const Login& wanted) {
    const auto found = std::ranges::find_if(logins, [&](const Login& login) {
        return login.providerId == wanted.providerId && login.name == wanted.name;
    });
    return found == logins.end() ? nullptr : &*found;
}

template <class Change>
Task<User> RequestEntry(Change change) {
    return Request(Service::Auth, [change] { return Enter(change); });
}

}  // namespace

Credential GamesCredential(const std::string& authorisationCode) { return {authorisationCode}; }

const std::optional<User>& CurrentUser() { return Session(); }

void SetStateListener(std::function<void()> listener) { stateListener = std::move(listener); }

Task<User> SignInAnonymously() {
    return RequestEntry(
        [](Logins&) { return Session() && Session()->IsAnonymous() ? CurrentId() : NewId(); });
}

Task<User> SignIn(const Credential& credential) {
    return RequestEntry([credential](Logins& logins) {
        Login login = Identify(credential);
        if (const Login* known = Find(logins, login)) {
            return known->userId;
        }
        login.userId = NewId();
        return logins.emplace_back(login).userId;
    });
}

Task<User> Link(const Credential& credential) {
    return RequestEntry([credential](Logins& logins) {
        Login login = Identify(credential);
        login.userId = CurrentId();
        if (const Login* known = Find(logins, login); !known) {
            logins.push_back(login);
        } else if (known->userId != login.userId) {
            throw std::runtime_error("The credential belongs to another account");
        }
        return login.userId;
    });
}

void SignOut() { SetSession(std::nullopt); }

}  // namespace Auth
}  // namespace platform
