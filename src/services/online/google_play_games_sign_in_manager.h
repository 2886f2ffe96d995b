#pragma once

#include <cstdint>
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
/// The player of `GetUser` is signed in.
bool isSignin();
/// Signed in, and the device is online.
bool IsSignIn();
bool IsSignInService();

// Each does nothing unless `IsSignIn`. A callback hears whether the platform took the report.

void ReportProgresschivement(const std::string& achievementID, double progress,
                             Callback callBack = {});
void IncrementingAchievement(const std::string& achievementID, int steps, Callback callBack = {});
void RecordingEvent(const std::string& eventID, int step);
void ReportScore(const std::string& idLeaderboard, std::int64_t score, Callback callBack = {});

// The platform's own views. A player who is not signed in is asked to first, and the view is
// asked for whatever the answer.

void ShowAchievementUI();
void ShowLeaderboardUI();
void ShowLeaderboardUI(const std::string& idLeadboard);

}  // namespace GooglePlayGamesSignInManager
