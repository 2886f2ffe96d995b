#include "platform/online/auth.h"

#include <algorithm>
#include <map>
#include <memory>

#include "platform/cipher.h"
#include "platform/digest.h"
#include "platform/online/games_platform.h"
#include "platform/online/server.h"
#include "platform/online/service.h"
#include "platform/storage/json.h"
#include "platform/unicode.h"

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

// A password of fewer bytes is refused as too weak. They are counted in the form that is hashed,
// so that every form of one password is judged alike.
constexpr std::size_t shortestPassword = 6;

/// One way into an account.
struct Login {
    std::string providerId;
    std::string name;  // the games player's name, or the e-mail address as it was linked
    std::string userId;
    std::string passwordHash;  // of an e-mail login
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Login, providerId, name, userId, passwordHash)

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
        user = {.id = change(logins)};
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

bool IsEmail(const std::string& email) {
    const std::size_t at = email.find('@');
    return at != std::string::npos && at > 0 && at + 1 < email.size() &&
           email.find('@', at + 1) == std::string::npos;
}

/// The login that a credential stands for, as yet without its account.
Login Identify(const Credential& credential) {
    if (credential.providerId != emailProviderId) {
        return {gamesProviderId, GamesPlatform::Redeem(credential.authorisationCode)};
    }
    if (!IsEmail(credential.email)) {
        throw std::runtime_error("The e-mail address is badly formatted");
    }
    return {emailProviderId, credential.email};
}

/// `Identify` once, however often the request is made: a games code is good only once.
std::function<Login()> IdentifyOnce(const Credential& credential) {
    auto login = std::make_shared<std::optional<Login>>();
    return [credential, login] {
        if (!*login) *login = Identify(credential);
        return **login;
    };
}

std::string NewPasswordHash(const std::string& password) {
    if (Unicode::Compatible(password).size() < shortestPassword) {
        throw std::runtime_error("The password is too weak");
    }
    return PasswordHash::Make(password);
}

/// Throws unless the credential carries the password of an e-mail login. A hash that only the
/// password as typed makes is made anew, so that from then on every form of it signs in.
void CheckPassword(Login& login, const Credential& credential) {
    if (login.providerId != emailProviderId) {
        return;
    }
    switch (PasswordHash::Matches(credential.password, login.passwordHash)) {
        case PasswordHash::Match::None: throw std::runtime_error("The password is not valid");
        case PasswordHash::Match::AsTyped:
            login.passwordHash = PasswordHash::Make(credential.password);
            break;
        case PasswordHash::Match::Normalised: break;
    }
}

/// An e-mail address is the same whatever its case and Unicode form; a games player's name is
/// the platform's own, exactly.
bool SameName(const Login& login, const Login& wanted) {
    return login.providerId == emailProviderId
               ? Unicode::Caseless(login.name) == Unicode::Caseless(wanted.name)
               : login.name == wanted.name;
}

/// The login spelt as `wanted` is, or else the first of the same name: logins linked before
/// addresses matched whatever their case may hold one address in several spellings, and each
/// still opens its own account.
Login* Find(Logins& logins, const Login& wanted) {
    Login* sameName = nullptr;
    for (Login& login : logins) {
        if (login.providerId != wanted.providerId) {
            continue;
        }
        if (login.name == wanted.name) {
            return &login;
        }
        if (!sameName && SameName(login, wanted)) {
            sameName = &login;
        }
    }
    return sameName;
}

template <class Change>
Task<User> RequestEntry(Change change) {
    return Request(Service::Auth, [change] { return Enter(change); });
}

}  // namespace

Credential GamesCredential(const std::string& authorisationCode) {
    return {.providerId = gamesProviderId, .authorisationCode = authorisationCode};
}

Credential EmailCredential(const std::string& email, const std::string& password) {
    return {.providerId = emailProviderId, .email = email, .password = password};
}

const std::optional<User>& CurrentUser() { return Session(); }

void SetStateListener(std::function<void()> listener) { stateListener = std::move(listener); }

Task<User> SignInAnonymously() {
    return RequestEntry(
        [](Logins&) { return Session() && Session()->IsAnonymous() ? CurrentId() : NewId(); });
}

Task<User> SignIn(const Credential& credential) {
    return RequestEntry([credential, identify = IdentifyOnce(credential)](Logins& logins) {
        Login login = identify();
        if (Login* known = Find(logins, login)) {
            CheckPassword(*known, credential);
            return known->userId;
        }
        if (login.providerId == emailProviderId) {
            throw std::runtime_error("No account has that e-mail address");
        }
        login.userId = NewId();
        return logins.emplace_back(login).userId;
    });
}

Task<User> SignInWithEmailAndPassword(const std::string& email, const std::string& password) {
    return SignIn(EmailCredential(email, password));
}

Task<User> Link(const Credential& credential) {
    return RequestEntry([credential, identify = IdentifyOnce(credential)](Logins& logins) {
        Login login = identify();
        login.userId = CurrentId();
        if (Login* known = Find(logins, login)) {
            if (known->userId != login.userId) {
                throw std::runtime_error("The credential belongs to another account");
            }
            CheckPassword(*known, credential);
            return login.userId;
        }
        if (login.providerId == emailProviderId) {
            login.passwordHash = NewPasswordHash(credential.password);
        }
        logins.push_back(login);
        return login.userId;
    });
}

Task<User> Unlink(const std::string& providerId) {
    return RequestEntry([providerId](Logins& logins) {
        const std::string id = CurrentId();
        if (std::erase_if(logins, [&](const Login& login) {
                return login.userId == id && login.providerId == providerId;
            }) == 0) {
            throw std::runtime_error("The account has no such way in");
        }
        return id;
    });
}

void SignOut() { SetSession(std::nullopt); }

}  // namespace Auth
}  // namespace platform
