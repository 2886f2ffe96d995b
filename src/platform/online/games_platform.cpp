/*
 * Plays the part of a games service for one local player. The player, the unused sign-in codes and
 * the last view shown live in memory, while standings are kept in one server document by player
 * id. `SignIn` must succeed first, because codes, standings and views are refused to a player who
 * is not signed in. Progress, steps and scores all go through `ChangeStanding`, which reads, edits
 * and writes the standing in one server update.
 */
#include "platform/online/games_platform.h"

#include <algorithm>
#include <functional>
#include <set>
#include <stdexcept>

#include "platform/digest.h"
#include "platform/online/server.h"
#include "platform/online/service.h"
#include "platform/storage/json.h"

namespace platform::GamesPlatform {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Standing, achievements, events, leaderboards)

namespace {

using Standings = nlohmann::json;  // by player id

constexpr std::size_t codeEntropyBytes = 16;
constexpr const char* standingsDocument = "games";

Player player{"Player"};
std::set<std::string> unusedCodes;
ShownView lastShown;

void CheckSignedIn() {
    if (!player.authenticated) {
        throw std::runtime_error("The player is not signed in");
    }
}

void CheckSteps(int steps) {
    if (steps <= 0) {
        throw std::runtime_error("The steps must be more than none");
    }
}

/// Lets `change` edit the signed-in player's standing, which the server keeps by player.
Task<> ChangeStanding(std::function<void(Standing&)> change) {
    return Request(Service::Auth, [change] {
        CheckSignedIn();
        Server::Update(standingsDocument, [&](const std::string& text) {
            Standings all = text == "null" ? Standings::object() : Standings::parse(text);
            // A player without an entry starts from an empty object, whose missing fields take
            // their defaults.
            auto standing = all.value(player.id, Standings::object()).get<Standing>();
            // If the change throws, as for steps of 0, no new text is returned from this edit.
            change(standing);
            all[player.id] = standing;
            // Bytes that are not valid UTF-8 are replaced, where a plain dump would throw.
            return all.dump(-1, ' ', false, Standings::error_handler_t::replace);
        });
        return std::monostate();
    });
}

}  // namespace

// The whole player is replaced, so the new one does not inherit the sign-in.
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
        // The code stays in the set until it is redeemed, and several may be waiting at once.
        return *unusedCodes.insert(Digest(RandomBytes(codeEntropyBytes))).first;
    });
}

Task<> ReportProgress(const std::string& achievementId, double progress) {
    return ChangeStanding([=](Standing& standing) {
        double& done = standing.achievements[achievementId];
        // Progress does not go back: after 40, a report of 25 leaves 40.
        done = std::max(done, progress);
    });
}

Task<> IncrementAchievement(const std::string& achievementId, int steps) {
    return ChangeStanding([=](Standing& standing) {
        CheckSteps(steps);
        // Steps add to the same number that `ReportProgress` raises, so 40 and 5 steps make 45.
        standing.achievements[achievementId] += steps;
    });
}

Task<> IncrementEvent(const std::string& eventId, int steps) {
    return ChangeStanding([=](Standing& standing) {
        CheckSteps(steps);
        standing.events[eventId] += steps;
    });
}

Task<> ReportScore(const std::string& leaderboardId, std::int64_t score) {
    return ChangeStanding([=](Standing& standing) {
        // The first score is stored as it is. Starting from 0 instead would turn a first score of
        // -5 into 0.
        std::int64_t& best = standing.leaderboards.try_emplace(leaderboardId, score).first->second;
        best = std::max(best, score);
    });
}

Task<Standing> RequestStanding() {
    return Request(Service::Auth, [] {
        CheckSignedIn();
        const std::string text = Server::Read(standingsDocument);
        const Standings all = text == "null" ? Standings::object() : Standings::parse(text);
        return all.value(player.id, Standings::object()).get<Standing>();
    });
}

Task<> Show(ShownView view) {
    return Request(Service::Auth, [view] {
        CheckSignedIn();
        lastShown = view;
        return std::monostate();
    });
}

ShownView LastShown() { return lastShown; }

std::string Redeem(const std::string& code) {
    // Erasing is both the test and the use, so a second try with the same code fails like an
    // unknown one.
    if (unusedCodes.erase(code) == 0) {
        throw std::runtime_error("The authorisation code is not valid");
    }
    return player.id;
}

}  // namespace platform::GamesPlatform
