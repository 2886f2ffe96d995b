#pragma once

#include <cstdint>
#include <map>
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

// What the game reports of its player, by the ids of its achievements, events and leaderboards.
// Each request faults unless the player is signed in, or when a count of steps is not positive.

/// Percent done; 100 or more unlocks it. It never goes back.
Task<> ReportProgress(const std::string& achievementId, double progress);
/// For an achievement that counts steps.
Task<> IncrementAchievement(const std::string& achievementId, int steps);
Task<> IncrementEvent(const std::string& eventId, int steps);
/// A leaderboard keeps the player's best score.
Task<> ReportScore(const std::string& leaderboardId, std::int64_t score);

/// What the platform keeps of the player, by id.
struct Standing {
    std::map<std::string, double> achievements;  // the percent, or the steps, so far
    std::map<std::string, std::int64_t> events;
    std::map<std::string, std::int64_t> leaderboards;
};
Task<Standing> RequestStanding();

enum class View { None, Achievements, Leaderboards, Leaderboard };
struct ShownView {
    View view = View::None;
    std::string leaderboardId;  // of `Leaderboard`
};
/// The platform's own view over the game. This machine has none to show, so it is only noted.
Task<> Show(ShownView view);
ShownView LastShown();

}  // namespace platform::GamesPlatform
