#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

/// The one door to analytics, and every event the game sends. Logging never waits: events queue
/// until the service is ready, and each carries the player's furthest stage and launch count.
namespace GameAnalyser {

using Text = std::string_view;

void Initialize();
void RefreshUserProperties();

/// The board manager says here how to find the name of the topmost open board, empty for none.
void SetTopBoardSource(std::function<std::string()> source);
/// The topmost board, else the scene.
std::string CurrentScreen();
/// "Board Battle Pass" gives "battle_pass".
std::string NormalizeScreen(Text boardName);

// The run. Times are seconds of unpaused play, damage is in percent of the ship's health.

struct RunId {
    std::string mode;
    std::string map;
    int diff = 0;
};

struct StageEnd {
    std::string result;
    std::string wave;
    int waveN = 0;
    int timeS = 0;
    int hits = 0;
    int dmgPct = 0;
    int rebornN = 0;
    int kills = 0;
    int gold = 0;
    int overdriveN = 0;
    int fskillN = 0;
    int talentN = 0;
    int attempt = 0;
    int speedX100 = 0;
    int fps = 0;
};

void LogStageStart(const RunId& run, int attempt, Text ship, Text gun, Text cannon, Text drone);
void LogStageEnd(const RunId& run, const StageEnd& end);
void LogWaveHot(const RunId& run, Text wave, int waveN, int dmgPct, int timeS, bool died);
void LogBossFight(const RunId& run, Text wave, Text result, int timeS, int dmgPct);
void LogReborn(const RunId& run, Text wave, Text method, int nth, int cost);
void LogStageLeave(const RunId& run, Text wave, int waveN, int seconds, int dmgPct, int rebornN);

// Screens and taps.

void LogScreen(Text screen);
void LogUiClick(Text button);
void LogLockedTap(Text what);
void LogChapterStep(Text step, int chapter, int starHave, int starNeed);
/// Once for each step, and only for a player who began on this version.
void LogFunnelStep(int order, Text stepName);

// Economy.

/// Sends nothing for a `delta` of 0.
void LogCurrency(Text currency, std::int64_t delta);
void LogChestOpen(Text chest, int count);
void LogTalentUpgrade(int talentId, int newLevel, int cost);
void LogEquipAction(Text act, Text kind, int item, int level, int cost);
void LogShipAction(Text act, Text item, int level, int cost);
void LogQuestClaim(Text kind, int quest);
void LogBattlePassClaim(Text lane, int tier);
void LogDailyClaim(int day);
void LogOfflineClaim(int minutes, bool x2);
/// `node` counts from 0.
void LogProgressNode(int node);
void LogNoFunds(Text currency);

// Adverts and offers.

void LogRewardedOffer(Text placement);
void LogRewardedClick(Text placement);
void LogRewardedDone(Text placement);
void LogInterstitial(Text placement);
void LogOfferShow(Text offer);

// Notifications.

void LogNotifSet(Text place, int inMinutes, bool perm);
void LogNotifOpen(Text place);
void LogNotifPerm(Text place, Text result);

// Diagnostics.

struct LowMemory {
    std::string map;
    std::string wave;
    std::string level;
    int memMb = 0;
    int trimmed = 0;
    int count = 0;
    int durMs = 0;
    bool heavy = false;
    std::string phase;
};

struct AppExit {
    std::string reason;
    int status = 0;
    int importance = 0;
    int pssMb = 0;
    int rssMb = 0;
    std::int64_t ageMin = 0;
    std::string summary;
    std::string description;
    std::string process;
    std::string anrMain;
    std::string anrHint;  // empty unless the game had stopped responding
};

void LogPerfDrop(Text map, Text wave, Text device, int strike, bool persisted, int fps);
void LogLowMemory(const LowMemory& report);
/// `prev` and `fbFail` are sent only when `prev` is not empty.
void LogBootStep(Text step, int ms, Text prev, int fbFail);
void LogSceneLoad(Text from, Text to, int ms, int activationMs, bool isAsync);
void LogAppExit(const AppExit& exit);

}  // namespace GameAnalyser
