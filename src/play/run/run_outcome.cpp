/*
 * Decides how a run ends, and carries a death through to a revival or a defeat. Events drive it:
 * one routine, `checking`, waits for the waves to be cleared, while `flow` holds the sequence now
 * playing, be it death, revival, victory or defeat, each replacing the one before. `phase` guards
 * the changes between them, and End lets only the first result through. Delays run in real
 * seconds, because game time is slowed or stopped for much of this.
 */
#include "play/run/run_outcome.h"

#include "app/audio/audio_manager.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scenes_manager.h"
#include "data/balance/run/data_balance_reborn.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "play/run/game_manager.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_screen.h"
#include "play/run/game_session_tracker.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "play/run/hud/run_hud.h"
#include "play/run/items/item_manager.h"
#include "play/run/run_boards.h"
#include "play/run/run_events.h"
#include "play/run/run_ship.h"
#include "play/run/waves/game_load_waves.h"

namespace {

// In real seconds.
constexpr float victoryDelay = 2;
constexpr float deathDelay = 1.5f;
constexpr float reviveFlyInTime = 1;
constexpr float rebornWatchdogTime = 6;
constexpr float challengeFailedDelay = 1;

/// In game seconds: the longest that a boss's death throes hold up the victory.
constexpr float bossDeathLimit = 6;
constexpr float flyOutBackSpeed = 3;
constexpr float flyOutAcceleration = 26;

bool HasFuselage(const std::optional<Squadron>& squadron) {
    return squadron && squadron->idFuselage >= 0;
}

bool IsTrial() { return GameSetup::GameMode == GameMode::Trial; }

}  // namespace

void RunOutcome::Describe(Fields& fields) { fields("waves", waves); }

void RunOutcome::Wake() {
    game = node->Get<GameManager>();
    rules = node->Get<GamePlayManager>();
    // The event may come twice; a restart keeps a single check running.
    Events::Listen(EventID::GameStartedEvent, this, [this] {
        if (!HasEnded()) Restart(checking, IECheckEndgame());
    });
    Events::Listen<Ref<Node>>(EventID::BossAppear, this, [this](auto& boss) { lastBoss = boss; });
    Events::Listen(EventID::OnPlayerDie, this, &RunOutcome::OnPlayerDie);
    Events::Listen(EventID::OnReborn, this, &RunOutcome::OnReborn);
    Events::Listen(EventID::OnExitReborn, this, [this] { Lose(0); });
    Events::Listen(EventID::ChallengeFailedEvent, this, [this] { Lose(challengeFailedDelay); });
}

Routine RunOutcome::IECheckEndgame() {
    co_await Until([this] { return waves->IsCleared(); });
    const float deadline = Time::Now() + bossDeathLimit;
    // With no boss, or one already hidden, this passes at once. The deadline keeps a boss that
    // stays shown from blocking the victory.
    co_await While([=, this] { return lastBoss && lastBoss->IsShown() && Time::Now() < deadline; });
    ItemManager::Instance()->CollectAll();
    co_await RealSeconds(victoryDelay);
    // The ship may have died while the last wave fell. The victory then waits for the revival, and
    // a defeat in the meantime stops this routine.
    co_await Until([this] { return phase == Phase::Flying && !game->isPause; });
    if (End("victory")) Restart(flow, IEVictory());
}

Routine RunOutcome::IEVictory() {
    game->HoldTimeAt(GameTimer::TimeScale());
    Events::Post(EventID::OnVictory);
    if (const Ref<IRunShip> ship = rules->Ship()) {
        ship->SetVictory();
        // It dips, as if taking a run-up, and then leaves over the top.
        const Ref<Node> body = ship->Body();
        Oru::AudioManager::PlayOneShot(TypeAudioSource::SoundEffects, AllClipName::Sfx_Whoosh3);
        // The speed starts at -3 and gains 26 a second, so it turns upwards after about 0.12 s,
        // some 0.17 units below the start.
        for (float speed = -flyOutBackSpeed; body->Position().y < GameScreen::YSpawner + 4;) {
            speed += flyOutAcceleration * Time::realDelta;
            body->Move({0, speed * Time::realDelta});
            co_await NextFrame();
        }
    }
    ShowResult(true);
}

void RunOutcome::OnPlayerDie() {
    // A death during the revival is still accepted, and its routine replaces IERevive.
    if (phase == Phase::Dead || HasEnded()) return;
    phase = Phase::Dead;
    rules->SetShipInPlay(false);
    Restart(flow, IEDeath());
}

// The frame in which the pause is pressed still runs, and can bring a death or a defeat.
Routine RunOutcome::IEWaitOutPause() {
    // The flag alone is not enough. IEDeath sets it too, and a defeat that follows a death would
    // wait on it with no pause board to clear it.
    if (game->isPause && RunBoards::IsPauseOpen()) co_await While([this] { return game->isPause; });
}

Routine RunOutcome::IEDeath() {
    // Has to come before the flag is set below, which would hide whether the player's own pause
    // has ended.
    co_await IEWaitOutPause();
    game->isPause = true;
    game->HoldTimeAt(GameTimer::TimeSlowReborn);
    co_await RealSeconds(deathDelay);
    // Another scene may have begun to load during the delay, and then neither a revival nor a
    // board is wanted.
    if (ScenesManager::IsLoading()) co_return;
    if (GameChallengeSetup::IsHasMission(GameChallengeSetup::NoRevive)) co_return Lose(0);

    if (const char* method = TakeFreeRevive()) {
        GameSessionTracker::OnReborn(method, 0);
        // The listener restarts `flow`, in which this very routine runs, so no step may be added
        // after the post.
        Events::Post(EventID::OnReborn);
    } else if (CanBuyRevive()) {
        // Game time stands still while the player chooses, so the watch on the board counts real
        // time.
        game->HoldTimeAt(0);
        RunBoards::OpenReborn();
        co_await IEWatchRebornBoard();
    } else {
        Lose(0);
    }
}

const char* RunOutcome::TakeFreeRevive() {
    // Before the first stage target is reached the revival is free and uses up none of the
    // squadrons' own.
    if (DataSavePlay::StageTarget() == 0) return "auto_early";
    // Kept because the call below overwrites idSquadron; comparing the two tells whether the same
    // squadron returns or another takes over.
    const int flown = GameSetup::idSquadron;
    if (!IsFreeSquadronReborn()) return nullptr;
    return GameSetup::idSquadron == flown ? "free" : "squad";
}

// Changes state when it succeeds: it counts the revival and switches the squadron. With only slots
// 0 and 1 filled, the first call picks 0, the second 1, and the third fails.
bool RunOutcome::IsFreeSquadronReborn() {
    const auto squadrons = DataSaveEquipments::GetSquadrons();
    for (int slot = freeRevivesUsed; slot < std::ssize(squadrons); ++slot) {
        if (!HasFuselage(squadrons[slot])) continue;
        ++freeRevivesUsed;
        GameSetup::idSquadron = slot;
        return true;
    }
    return false;
}

bool RunOutcome::CanBuyRevive() const {
    // A trial can still use the free revivals, which are tried before this.
    if (IsTrial()) return false;
    const auto squadrons = DataSaveEquipments::GetSquadrons();
    for (size_t slot = 0; slot < squadrons.size(); ++slot) {
        const int taken = game->SquadronRebornCount[slot];
        if (HasFuselage(squadrons[slot]) && taken < DataBalanceReborn::MaxStockRebornSquadron) {
            return true;
        }
    }
    return false;
}

Routine RunOutcome::IEWatchRebornBoard() {
    for (float unanswered = 0; unanswered < rebornWatchdogTime;) {
        co_await NextFrame();
        // Counts only time with the board hidden, and starts again from 0 whenever it shows. Six
        // seconds in a row without it, as when it fails to open, end in defeat and not in a frozen
        // run.
        unanswered = RunBoards::IsRebornShown() ? 0 : unanswered + Time::realDelta;
    }
    Lose(0);
}

void RunOutcome::OnReborn() {
    // Lets one revival through for each death; a repeated event finds the phase already changed.
    if (phase != Phase::Dead) return;
    phase = Phase::Reviving;
    game->isPause = false;
    game->HoldTimeAt(GameTimer::TimeSlowReborn);
    Restart(flow, IERevive());
}

Routine RunOutcome::IERevive() {
    co_await RealSeconds(reviveFlyInTime);
    // The ship comes back into play only after the fly-in, and from then on a waiting victory may
    // go ahead.
    phase = Phase::Flying;
    rules->SetShipInPlay(true);
    game->EaseTimeBack();
}

void RunOutcome::Lose(float delay) {
    if (!End("defeat")) return;
    // Otherwise the check could still go on to call in all pickups after the defeat.
    checking.Stop();
    waves->StopWaves();
    Restart(flow, IEDefeat(delay));
}

Routine RunOutcome::IEDefeat(float delay) {
    co_await IEWaitOutPause();
    game->HoldTimeAt(GameTimer::TimeSlowReborn);
    co_await RealSeconds(delay);
    ShowResult(false);
}

bool RunOutcome::End(const char* result) {
    // Victory and defeat can fall close together. The first to get here wins, and the other gets
    // false and must do nothing more.
    if (HasEnded() || GameSessionTracker::RunEndedInThisScene() || ScenesManager::IsLoading()) {
        return false;
    }
    phase = Phase::Ended;
    GameSessionTracker::EndRun(result);
    rules->SetShipInPlay(false);
    rules->SetLockMovement(true);
    rules->StopPlayerAttack();
    return true;
}

void RunOutcome::ShowResult(bool victory) {
    if (ScenesManager::IsLoading()) return;
    game->isPause = true;  // or a finger still on the ship would bring time back up
    GameTimer::RawTimeScale = 1;
    // Ends the slow motion or the stop left by the steps before, so that the board or the menu
    // runs at normal speed.
    game->HoldTimeAt(1);
    Oru::AudioManager::PlayMusic(AllClipName::None);
    rules->hud->node->SetActive(false);
    // A trial has no result board and goes straight back to the menu.
    if (IsTrial()) {
        LoadingManager::CloseScene(false, [] { ScenesManager::LoadScene(Scene::Menu); });
    } else {
        RunBoards::OpenEndgame(victory);
    }
}

REGISTER_COMPONENT(RunOutcome);
