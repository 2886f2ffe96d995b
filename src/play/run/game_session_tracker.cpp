/*
 * Gathers one run's figures and turns them into analytics events. The scene's component puts
 * itself in `current` on waking; BeginRun fills its `run` and logs the start, and from then on the
 * static hooks reach it through Tracking, which answers null before that call and after EndRun.
 * Update adds up time and frames, OnPlayerHit adds damage, and OnWave swaps in a fresh wave
 * record. EndRun copies the totals into the report and sends it. The gun, the wave's name and the
 * combat and end flags are kept in `RunStatus::current`, shared state outside the component.
 */
#include "play/run/game_session_tracker.h"

#include "app/events.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_spaceship.h"
#include "platform/clock.h"
#include "play/run/data_collect.h"
#include "play/run/game_manager.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "services/run_status.h"

namespace {

/// A wave that costs this share of the ship's health is reported.
constexpr double hotDamage = 0.25;
/// A longer frame was a halt, not a slow frame.
constexpr double longestFrame = 1;

/// By mode, map and difficulty.
constexpr Saved<int, std::string_view, std::string_view, int> attempts{.key = "ATTEMPT_{0}_{1}_{2}",
                                                                       .range = SavedRange::amount};

// `stage` is compared with StageIndex, which counts from 0, so stage 0 goes with the name
// "stage1_win".
struct FunnelStep {
    int stage;
    std::string_view moment;
    int order;
    std::string_view name;
};
constexpr FunnelStep funnelSteps[] = {{0, "victory", 11, "stage1_win"},
                                      {1, "start", 14, "stage2_start"},
                                      {1, "victory", 15, "stage2_win"},
                                      {2, "start", 17, "stage3_start"}};

// Set by the latest tracker to wake; the statics reach the component through it.
Watch current;

// Sends nothing for a moment without a row, such as "defeat", or for a StageMode other than 0.
void LogFunnel(std::string_view moment) {
    if (GameSetup::GameMode != GameMode::Campaign || GameCampaignSetup::StageMode != 0) return;
    for (const FunnelStep& step : funnelSteps) {
        if (step.stage == GameCampaignSetup::StageIndex && step.moment == moment) {
            GameAnalyser::LogFunnelStep(step.order, step.name);
        }
    }
}

GameAnalyser::RunId ChallengeRun() {
    using namespace GameChallengeSetup;
    // One bit for each mission, in the order of the Mission enum: NoRevive and StrongerEnemies
    // together give 1 + 4 = 5.
    int bits = 0;
    for (size_t mission = 0; mission < missions.size(); ++mission) {
        bits |= missions[mission] << mission;
    }
    return {challenge == Rescue ? "ch_rescue" : "ch_protect", std::to_string(level + 1), bits};
}

// The mode decides which values are read, since the other modes' values may be left from earlier
// runs. Arena and Trial give no third value and leave it at its default.
GameAnalyser::RunId RunSetUp() {
    switch (GameSetup::GameMode) {
        case GameMode::Arena: return {"arena", Format("r{0}", GameArenaSetup::ArenaRank)};
        case GameMode::Trial: return {"trial", std::to_string(GameTrialSetup::IdTrial)};
        case GameMode::Challenge: return ChallengeRun();
        case GameMode::Campaign: break;
    }
    using namespace GameCampaignSetup;
    // The stage is counted from 0 in the setup and from 1 in the report, so index 4 goes out as
    // "5".
    return {"campaign", std::to_string(StageIndex + 1), StageMode};
}

std::string ShipText(int id) {
    if (id < 0) return "none";
    return Format("{0}.{1}.{2}", id, DataSaveSpaceship::GetLevel(id, 0),
                  DataSaveSpaceship::GetRank(id));
}

/// What the two sides hold in one slot, as "id.level.rank+id.level.rank".
std::string GearText(const SaveSquadron& squadron, size_t slot) {
    std::string text;
    for (const auto* side : {&squadron.leftEquipments, &squadron.rightEquipments}) {
        // The two sides may differ in length; a side without this slot, or with no item in it,
        // adds nothing.
        if (slot >= side->size()) continue;
        const auto item = DataSaveEquipments::GetEquipmentData((*side)[slot]);
        if (!item) continue;
        // The plus stands only between two items: a lone item on the right gives "7.3.2", not
        // "+7.3.2".
        if (!text.empty()) text += '+';
        text += Format("{0}.{1}.{2}", item->id, item->level, item->rank);
    }
    return text.empty() ? "none" : text;
}

}  // namespace

GameSessionTracker* GameSessionTracker::Tracking() {
    auto* tracker = static_cast<GameSessionTracker*>(current.Get());
    // Because the end flag is checked here, a second EndRun or a hit after the end does nothing.
    return tracker && tracker->run && !RunEndedInThisScene() ? tracker : nullptr;
}

bool GameSessionTracker::RunEndedInThisScene() { return RunStatus::current.endedInThisScene; }
bool GameSessionTracker::InCombat() { return RunStatus::current.inCombat; }
std::string GameSessionTracker::CurrentGun() { return RunStatus::current.gun; }

void GameSessionTracker::Wake() {
    current = this;
    Events::Listen(EventID::GameStartedEvent, this, [this] { hasFightBegun = true; });
    Events::Listen(EventID::OnPlayerDie, this, [this] {
        // Sent even if the wave was already reported as hot, as `wasHot` is not asked. The check
        // comes first because the report reads `run`.
        if (Tracking()) ReportWaveHot(true);
    });
}

// Drops the gun, the wave's name and the flags together, so that none of them outlives the
// tracker.
void GameSessionTracker::OnDestroy() { RunStatus::current = {}; }

void GameSessionTracker::BeginRun() {
    // Tracking would not do here, as it answers null until `run` is filled. A second call keeps
    // the first run.
    auto* tracker = static_cast<GameSessionTracker*>(current.Get());
    if (!tracker || tracker->run) return;
    const GameAnalyser::RunId& run = tracker->run.emplace(RunSetUp());
    // Counted before it is read back, so the reported attempt includes this one.
    attempts.Add(run.mode, run.map, run.diff, 1);
    tracker->report.attempt = attempts(run.mode, run.map, run.diff);

    const SaveSquadron squadron = DataSaveEquipments::GetSaveSquadron(0);
    // Replaces the whole status, which also lowers the end flag. It has to come before the log
    // call, where CurrentGun reads it.
    RunStatus::current = {.map = run.map, .gun = GearText(squadron, 0)};
    GameAnalyser::LogStageStart(run, tracker->report.attempt, ShipText(squadron.idSpaceship),
                                CurrentGun(), GearText(squadron, 1), GearText(squadron, 2));
    LogFunnel("start");
}

void GameSessionTracker::EndRun(std::string_view result) {
    GameSessionTracker* tracker = Tracking();
    if (!tracker) return;
    // Raised first, so that any later call stops at Tracking. The gun, the wave's name and the
    // combat flag fall back to their defaults with it.
    RunStatus::current = {.endedInThisScene = true};
    // The last boss has no following wave to report it. A victory counts as a kill; "defeat" and
    // "quit" go out as they are.
    tracker->ReportBossFight(result == "victory" ? "kill" : result);

    GameAnalyser::StageEnd& report = tracker->report;
    report.result = result;
    report.wave = tracker->wave.name;
    report.waveN = tracker->wave.number;
    report.timeS = tracker->total.Seconds();
    report.dmgPct = tracker->total.Percent();
    report.kills = DataCollect::Kill;
    report.gold = DataCollect::Gold;
    // Under a second of combat is too little for a rate, so `fps` keeps its default. 1800 frames
    // in 30 seconds give 60.
    if (tracker->combatSeconds >= 1) {
        report.fps = RoundToInt(tracker->combatFrames / tracker->combatSeconds);
    }
    GameAnalyser::LogStageEnd(*tracker->run, report);
    LogFunnel(result);
}

void GameSessionTracker::Update() {
    const double now = platform::Clock::Monotonic();
    // Taken before any return, so that the time of a pause is not counted as one long frame when
    // play goes on.
    const double frameLength = now - std::exchange(lastFrameAt, now);
    if (!Tracking()) return;

    const Ref<GameManager> game = GameManager::Instance();
    const bool isPlaying = Time::Scale() > 0 && !(game && game->isPause);
    // Written before the return below, so that the flag also falls when the run is paused.
    RunStatus::current.inCombat = isPlaying && hasFightBegun;
    if (!isPlaying) return;

    total.seconds += Time::realDelta;
    wave.tally.seconds += Time::realDelta;
    // Keeps the highest speed of the run in hundredths: 1.5 is stored as 150, and slowing down
    // later does not lower it.
    report.speedX100 = std::max(report.speedX100, RoundToInt(GameTimer::TimeMulti * 100));
    if (InCombat() && frameLength < longestFrame) {
        ++combatFrames;
        combatSeconds += frameLength;
    }
}

void GameSessionTracker::OnPause(bool paused) {
    if (!paused || !Tracking()) return;
    // Sends the figures so far without ending the run, so one run can send this more than once.
    GameAnalyser::LogStageLeave(*run, wave.name, wave.number, total.Seconds(), total.Percent(),
                                report.rebornN);
}

void GameSessionTracker::OnWave(int index, std::string name, bool isBoss) {
    GameSessionTracker* tracker = Tracking();
    if (!tracker) return;
    // A new wave means that the boss before it, if there was one, is over. This must precede the
    // new record, which wipes the boss's tally.
    tracker->ReportBossFight("pass");
    // Copied here because the next line moves `name` away.
    RunStatus::current.waveName = name;
    tracker->wave = {.name = std::move(name), .number = index + 1, .isBoss = isBoss};
}

void GameSessionTracker::OnPlayerHit(float damage, float maxHealth, bool isFatal) {
    GameSessionTracker* tracker = Tracking();
    if (!tracker || maxHealth <= 0) return;
    ++tracker->report.hits;
    // Added as a share of full health: 30 damage of 200 adds 0.15. A maximum of zero or less has
    // been turned away above.
    tracker->total.damage += damage / maxHealth;
    Wave& wave = tracker->wave;
    wave.tally.damage += damage / maxHealth;
    // Hits of 0.15 and 0.12 add up to 0.27, so the second one reports the wave, and `wasHot` keeps
    // later hits from doing it again.
    if (!isFatal && !wave.wasHot && wave.tally.damage >= hotDamage) tracker->ReportWaveHot(false);
}

void GameSessionTracker::OnReborn(std::string_view method, int cost) {
    GameSessionTracker* tracker = Tracking();
    if (!tracker) return;
    const int nth = ++tracker->report.rebornN;
    GameAnalyser::LogReborn(*tracker->run, tracker->wave.name, method, nth, cost);
}

void GameSessionTracker::OnSkillUsed(Skill skill) {
    GameSessionTracker* tracker = Tracking();
    if (!tracker) return;
    switch (skill) {
        case Skill::Overdrive: ++tracker->report.overdriveN; break;
        case Skill::Fuselage: ++tracker->report.fskillN; break;
        case Skill::Talent: ++tracker->report.talentN; break;
    }
}

// Reads `run` unchecked, so callers must have made sure that a run is tracked.
void GameSessionTracker::ReportWaveHot(bool died) {
    wave.wasHot = true;
    GameAnalyser::LogWaveHot(*run, wave.name, wave.number, wave.tally.Percent(),
                             wave.tally.Seconds(), died);
}

void GameSessionTracker::ReportBossFight(std::string_view result) const {
    if (!wave.isBoss) return;
    GameAnalyser::LogBossFight(*run, wave.name, result, wave.tally.Seconds(), wave.tally.Percent());
}

REGISTER_COMPONENT(GameSessionTracker);
