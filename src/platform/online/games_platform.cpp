#include "platform/online/games_platform.h"

#include <set>
#include <stdexcept>

#include "platform/digest.h"
#include "platform/online/service.h"

namespace platform::GamesPlatform {
namespace {

constexpr std::size_t codeEntropyBytes = 16;

Player player{"Player"};
std::set<std::string> unusedCodes;

}  // namespace

void SetPlayerName(const std::string& playerName) { player = {playerName}; }

Player LocalPlayer() { return player; }

Task<> SignIn() {
    return Request(Service::Auth, [] {
        player.authenticated = true;
        return std::monostate();
    });
}

Task<std::string> RequestAuthorisationCode() {
    return Request(Service::Auth, [] {
        if (!player.authenticated) {
            throw std::runtime_error("The player is not signed in");
        }
        return *unusedCodes.insert(Digest(RandomBytes(codeEntropyBytes))).first;
    });
}

std::string Redeem(const std::string& code) {
    if (unusedCodes.erase(code) == 0) {
        throw std::runtime_error("The authorisation code is not valid");
    }
    return player.id;
}

}  // namespace platform::GamesPlatform
