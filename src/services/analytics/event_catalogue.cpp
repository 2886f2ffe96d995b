/*
 * Turns game happenings into named analytics events with short parameter keys. Each function
 * builds its list and passes it to Log, directly or through LogRun, which puts the run's mode, map
 * and difficulty in front. A few also keep saved counters or refresh the user properties, so they
 * do more than report. Event names and keys are what the reports are built on, so renaming one
 * splits its data.
 */
#include <fmt/format.h>

#include "data/save/data_save_play.h"
#include "platform/device.h"
#include "platform/system/memory.h"
#include "play/run/game_setup.h"
#include "services/analytics/event_queue.h"
#include "services/analytics/game_analyser.h"
#include "services/device_tier.h"
#include "services/run_status.h"

namespace GameAnalyser {
namespace {

// One saved flag for each step number: step 3 is kept under FT_STEP_3.
constexpr Saved<bool, int> funnelStepSent{"FT_STEP_{0}"};

// Read while the event is being built, so an event that waits in the queue keeps the screen on
// which it happened.
Param OnScreen() { return {"screen", CurrentScreen()}; }

Param RamMb() { return {"ram_mb", platform::Device().memoryMb}; }

// The run's three parameters lead and the event's own follow: a reborn event carries mode, map,
// diff, wave, method, nth and cost.
void LogRun(const char* eventName, const RunId& run, std::vector<Param> params) {
    params.insert(params.begin(), {{"mode", run.mode}, {"map", run.map}, {"diff", run.diff}});
    Log(eventName, std::move(params));
}

}  // namespace

// Parameters fill their lines here; one to a line would bury the events.
// clang-format off

void LogStageStart(const RunId& run, int attempt, Text ship, Text gun, Text cannon, Text drone) {
    LogRun("stage_start", run, {{"attempt", attempt}, {"ship", ship}, {"gun", gun},
        {"cannon", cannon}, {"drone", drone}});
}

// Some keys are shorter than their fields: over_n carries overdriveN, and speed carries speedX100
// as it is, without scaling it back.
void LogStageEnd(const RunId& run, const StageEnd& end) {
    LogRun("stage_end", run, {{"result", end.result}, {"wave", end.wave}, {"wave_n", end.waveN},
        {"time_s", end.timeS}, {"hits", end.hits}, {"dmg_pct", end.dmgPct},
        {"reborn_n", end.rebornN}, {"kills", end.kills}, {"gold", end.gold},
        {"over_n", end.overdriveN}, {"fskill_n", end.fskillN}, {"talent_n", end.talentN},
        {"attempt", end.attempt}, {"speed", end.speedX100}, {"fps", end.fps}});
}

// A bool such as died takes the numeric constructor of Param and arrives as 0 or 1, not as text.
void LogWaveHot(const RunId& run, Text wave, int waveN, int dmgPct, int timeS, bool died) {
    LogRun("wave_hot", run, {{"wave", wave}, {"wave_n", waveN}, {"dmg_pct", dmgPct},
        {"time_s", timeS}, {"died", died}});
}

void LogBossFight(const RunId& run, Text wave, Text result, int timeS, int dmgPct) {
    LogRun("boss_fight", run, {{"wave", wave}, {"result", result}, {"time_s", timeS},
        {"dmg_pct", dmgPct}});
}

void LogReborn(const RunId& run, Text wave, Text method, int nth, int cost) {
    LogRun("reborn", run, {{"wave", wave}, {"method", method}, {"nth", nth}, {"cost", cost}});
}

// Goes to Log directly because it sends no difficulty, which LogRun would add.
void LogStageLeave(const RunId& run, Text wave, int waveN, int seconds, int dmgPct, int rebornN) {
    Log("stage_leave", {{"mode", run.mode}, {"map", run.map}, {"wave", wave}, {"wave_n", waveN},
        {"sec", seconds}, {"dmg_pct", dmgPct}, {"reborn_n", rebornN}});
}

void LogScreen(Text screen) { Log("ui_screen", {{"screen", screen}}); }

void LogUiClick(Text button) { Log("ui_click", {{"btn", button}, OnScreen()}); }

void LogLockedTap(Text what) { Log("locked_tap", {{"what", what}, OnScreen()}); }

void LogChapterStep(Text step, int chapter, int starHave, int starNeed) {
    Log("chapter_step", {{"step", step}, {"chapter", chapter}, {"star_have", starHave},
        {"star_need", starNeed}});
}

// Sent once for each order, and only for players whom IsStartWithNewVersion accepts. The name
// takes no part in the check, so a second step with a used number stays silent. The number is
// padded to two digits, which keeps steps in order when sorted as text: 3 and "shop" give
// "03_shop".
void LogFunnelStep(int order, Text stepName) {
    if (!DataSavePlay::IsStartWithNewVersion() || funnelStepSent(order)) return;
    funnelStepSent.Set(order, true);
    Log("ft_step", {{"step", fmt::format("{:02}_{}", order, stepName)}});
}

// The sign moves into the flow: -50 is sent as "spend" with an amount of 50. A change of zero is
// not an event.
void LogCurrency(Text currency, std::int64_t delta) {
    if (delta == 0) return;
    Log("currency", {{"cur", currency}, {"flow", delta > 0 ? "earn" : "spend"},
        {"amount", std::abs(delta)}, OnScreen()});
}

void LogChestOpen(Text chest, int count) { Log("chest_open", {{"chest", chest}, {"n", count}}); }

// The id is sent as text, a label to group by, while level and cost stay numbers. Items and quests
// follow the same rule.
void LogTalentUpgrade(int talentId, int newLevel, int cost) {
    Log("talent_up", {{"talent", std::to_string(talentId)}, {"lv", newLevel}, {"cost", cost}});
}

void LogEquipAction(Text act, Text kind, int item, int level, int cost) {
    Log("equip_act", {{"act", act}, {"kind", kind}, {"item", std::to_string(item)}, {"lv", level},
        {"cost", cost}});
}

void LogShipAction(Text act, Text item, int level, int cost) {
    Log("ship_act", {{"act", act}, {"item", item}, {"lv", level}, {"cost", cost}});
}

void LogQuestClaim(Text kind, int quest) {
    Log("quest_claim", {{"kind", kind}, {"quest", std::to_string(quest)}});
}

void LogBattlePassClaim(Text lane, int tier) { Log("bp_claim", {{"lane", lane}, {"tier", tier}}); }

void LogDailyClaim(int day) { Log("daily_claim", {{"day", day}}); }

void LogOfflineClaim(int minutes, bool x2) {
    Log("offline_claim", {{"minutes", minutes}, {"x2", x2}});
}

// Nodes count from 0 here and from 1 in the reports. The record is saved before the refresh, which
// reads it, and it only rises: with a record of 7, node 4 is logged as 5 and the property stays at
// 7.
void LogProgressNode(int node) {
    const int number = node + 1;
    if (number > highestProgressNode()) {
        highestProgressNode.Set(number);
        RefreshUserProperties();
    }
    Log("pp_node", {{"node", number}});
}

// The map counts from 1, so stage index 4 is sent as "5". Outside the campaign it is "0", since
// the stage index says nothing there.
void LogNoFunds(Text currency) {
    const bool campaign = GameSetup::GameMode == GameMode::Campaign;
    Log("no_funds", {{"cur", currency}, OnScreen(),
        {"map_at", std::to_string(campaign ? GameCampaignSetup::StageIndex + 1 : 0)}});
}

void LogRewardedOffer(Text placement) { Log("rv_offer", {{"place", placement}}); }

void LogRewardedClick(Text placement) { Log("rv_click", {{"place", placement}}); }

// The count feeds the rv_seen property, which is not refreshed here. Going from 5 to 6 moves the
// player to the next bucket, but that shows only after some later refresh.
void LogRewardedDone(Text placement) {
    rewardedDoneCount.Add(1);
    Log("rv_done", {{"place", placement}});
}

void LogInterstitial(Text placement) { Log("inter_show", {{"place", placement}}); }

void LogOfferShow(Text offer) { Log("offer_show", {{"offer", offer}, OnScreen()}); }

void LogNotifSet(Text place, int inMinutes, bool perm) {
    Log("notif_set", {{"place", place}, {"in_min", inMinutes}, {"perm", perm}});
}

void LogNotifOpen(Text place) { Log("notif_open", {{"place", place}}); }

void LogNotifPerm(Text place, Text result) {
    Log("notif_perm", {{"place", place}, {"result", result}});
}

// The gun comes from the current run status, not from the caller, so this has to be logged while
// that status still describes the run.
void LogPerfDrop(Text map, Text wave, Text device, int strike, bool persisted, int fps) {
    Log("perf_drop", {{"map", map}, {"wave", wave}, {"device", device}, {"fps", fps},
        {"gun", RunStatus::current.gun}, RamMb(), {"cores", platform::Device().processorCount},
        {"strike", strike}, {"persisted", persisted}, {"mem_mb", platform::Memory::ResidentMb()}});
    // Sends the low_end property anew, as the device's tier may have changed with the drop.
    RefreshUserProperties();
}

void LogLowMemory(const LowMemory& report) {
    // Done before the event, so that the event goes out under the fresh properties. A heavy report
    // skips it.
    if (!report.heavy) RefreshUserProperties();
    Log("low_memory", {{"map", report.map}, {"wave", report.wave}, {"level", report.level},
        {"mem_mb", report.memMb}, {"trimmed", report.trimmed}, {"nth", report.count}, RamMb(),
        {"device", platform::Device().model}, {"low_ram", DeviceTier::IsLowRam()},
        {"dur_ms", report.durMs}, {"heavy", report.heavy}, {"phase", report.phase}});
}

// Without a previous step both prev and fb are left out, so fbFail is ignored when prev is empty.
void LogBootStep(Text step, int ms, Text prev, int fbFail) {
    std::vector<Param> params = {{"step", step}, {"ms", ms}};
    if (!prev.empty()) params.insert(params.end(), {{"prev", prev}, {"fb", fbFail}});
    Log("boot_step", std::move(params));
}

void LogSceneLoad(Text from, Text to, int ms, int activationMs, bool isAsync) {
    Log("scene_load", {{"from", from}, {"to", to}, {"ms", ms}, {"act_ms", activationMs},
        {"async", isAsync}, RamMb()});
}

void LogAppExit(const AppExit& exit) {
    std::vector<Param> params = {{"reason", exit.reason}, {"status", exit.status},
        {"importance", exit.importance}, {"pss_mb", exit.pssMb}, {"rss_mb", exit.rssMb},
        {"age_min", exit.ageMin}, {"summary", exit.summary}, {"desc", exit.description},
        {"proc", exit.process}, RamMb()};
    // The hint decides for both: anrMain is not sent on its own when the hint is empty.
    if (!exit.anrHint.empty()) {
        params.insert(params.end(), {{"anr_main", exit.anrMain}, {"anr_hint", exit.anrHint}});
    }
    Log("app_exit", std::move(params));
}

// clang-format on

}  // namespace GameAnalyser
