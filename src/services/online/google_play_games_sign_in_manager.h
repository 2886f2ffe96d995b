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
/// Signed in and online.
bool IsSignInService();

/// These do nothing unless `IsSignInService`.
void ReportProgresschivement(const std::string& achievementID, double progress, Callback callBack);
void IncrementingAchievement(const std::string& achievementID, int steps, Callback callBack);
void RecordingEvent(const std::string& eventID, int step);
void ReportScore(const std::string& idLeaderboard, double score, Callback callBack);

/// These sign in first if need be. With no id, all leaderboards are shown.
void ShowAchievementUI();
void ShowLeaderboardUI(const std::string& idLeadboard = {});

}  // namespace GooglePlayGamesSignInManager
