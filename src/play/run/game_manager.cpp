/*
 * Takes the Play scene from loading to its first wave, and afterwards governs the flow of time.
 * `Wake` clears what an earlier run left behind, and `IEOpening` goes through story, loading,
 * fly-in and tutorial in that order before it starts the waves and posts `GameStartedEvent`.
 * Pausing and slowing set the time scale through `HoldTimeAt`, which stops the easing routine
 * first so that the two don't pull against each other.
 */
#include "play/run/game_manager.h"

#include "app/audio/audio_manager.h"
#include "app/boot_timeline.h"
#include "app/events.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scenes_manager.h"
#include "data/drone_wing_state.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_play.h"
#include "engine/render/camera.h"
#include "platform/build_settings.h"
#include "play/run/data_collect.h"
#include "play/run/game_play_manager.h"
#include "play/run/game_screen.h"
#include "play/run/game_session_tracker.h"
#include "play/run/game_setup.h"
#include "play/run/game_timer.h"
#include "play/run/opening_gates.h"
#include "play/run/run_boards.h"
#include "play/run/run_outcome.h"
#include "play/run/run_ship.h"
#include "play/run/waves/game_load_waves.h"

namespace {

constexpr float storyTimeLimit = 40;
constexpr Vec2 flyInFrom{0, -20};
constexpr Vec2 flyInTo{0, -5};
constexpr float flyInSpeed = 16;
/// The share of the gap to the run's speed that one frame closes.
constexpr float timeEasing = 0.1f;

Watch current;

}  // namespace

// The cast holds because `Wake` is the one place that sets `current`, and it stores a
// `GameManager`.
Ref<GameManager> GameManager::Instance() { return static_cast<GameManager*>(current.Get()); }

Ref<Node> GameManager::Player() {
    const Ref<GameManager> game = Instance();
    return game && game->ship ? game->ship->Body() : nullptr;
}

Ref<Node> GameManager::Map() const { return waves->Map(); }

void GameManager::Describe(Fields& fields) {
    fields("waves", waves)("story", story)("hud", hud)("view", view);
    fields("OnClickPause", &GameManager::OnClickPause);
}

void GameManager::Wake() {
    current = this;
    ship = node->GetInChildren<IRunShip>();
    // Half a camera height below `YSpawner`, so that the top edge of the view lies on that line.
    view->SetPosition({0, GameScreen::YSpawner - Camera::HalfHeight()});
    GameTimer::RawTimeScale = 1;
    Time::SetScale(GameTimer::TimeScale());

    DataSaveEquipments::CheckInit();
    // These values belong to no object in the scene and so survive it. Without the reset a run
    // would begin with the last one's score or doubled wing.
    GameSetup::idSquadron = 0;
    DataCollect::Reset();
    DataPlayArena::ArenaPoint = 0;
    DroneWingState::IsDoubled = false;
    DroneWingState::FireRateMultiplier = 1;

    Events::Listen(EventID::ResumeGameEvent, this, &GameManager::EaseTimeBack);
    BootTimeline::Step("4_play");
    LoadingManager::OpenScene(false);
}

void GameManager::Start() { Run(IEOpening()); }

Routine GameManager::IEOpening() {
    if (ship) ship->Body()->SetPosition(flyInFrom);
    // Held through the whole opening; `GamePlayManager` releases it when `GameStartedEvent`
    // arrives.
    GamePlayManager::Instance()->SetLockMovement(true);
    co_await IEStory();

    GameSessionTracker::BeginRun();
    // Added before the waves start, so that the first one is tracked too.
    waves->onWave.Add(this, [](const WaveInfo& wave) {
        GameSessionTracker::OnWave(wave.index, wave.name, wave.isBoss);
    });
    waves->Load();
    RunBoards::Prewarm();  // after the enemies, which matter more
    isStarted = true;
    if (ship) co_await IEFlyIn();
    Oru::AudioManager::PlayMusic(waves->Music());
    if (!InstructionGate::IsThroughInstruction) {
        co_await Until([] { return InstructionGate::IsThroughInstruction; });
    }

    // The waves start before the event goes out, and it is the event that frees the ship and lets
    // it fire.
    waves->StartWaves();
    BootTimeline::MarkDone();
    Events::Post(EventID::GameStartedEvent);
}

Routine GameManager::IEStory() {
    const bool isDue = story && DataSavePlay::StageTarget() == 0 && !platform::Settings().developer;
    if (story) story->SetActive(isDue);
    // Opens the gate when no story is due, so the next line leaves and the waves aren't kept
    // waiting.
    if (!isDue) StoryGate::isContinue = true;
    if (StoryGate::isContinue) co_return;

    hud->SetActive(false);
    // Measured on the real clock, so that the time scale can't stretch the wait.
    const float deadline = Time::RealNow() + storyTimeLimit;
    co_await Until([deadline] { return StoryGate::isContinue || Time::RealNow() >= deadline; });
    hud->SetActive(true);
    // A gate still closed here means that the time ran out, and the story is ended by force.
    if (StoryGate::isContinue) co_return;

    BootTimeline::Step("4b_story_rescue");
    story->Get<StoryGate>()->EndStoryNow();
}

// Covers 15 units at 16 a second, so a little under one second.
Routine GameManager::IEFlyIn() {
    // Steered from a point of its own, so that it ends whoever else moves the ship meanwhile.
    for (Vec2 point = flyInFrom; point != flyInTo;) {
        co_await NextFrame();
        point = MoveTowards(point, flyInTo, flyInSpeed * Time::Delta());
        ship->Body()->SetPosition(point);
    }
}

void GameManager::OnClickPause() {
    if (isPause || node->Get<RunOutcome>()->HasEnded() || ScenesManager::IsLoading()) return;
    // Set before time stops, as `IEEaseTimeBack` gives up when it sees this flag.
    isPause = true;
    HoldTimeAt(0);
    RunBoards::OpenPause();
}

void GameManager::HoldTimeAt(float scale) {
    easing.Stop();
    Time::SetScale(scale);
}

Routine GameManager::IEEaseTimeBack() {
    constexpr float closeEnough = 0.01f;
    for (;;) {
        co_await NextFrame();
        // Something else now holds the time, so the routine leaves the scale as it finds it
        // instead of finishing the easing.
        if (isPause || ScenesManager::IsLoading() || (ship && ship->IsAsleep())) co_return;
        const float target = GameTimer::TimeScale();
        // The gap has a sign: a scale already above the target ends the loop at once and is set to
        // the target below.
        if (target - Time::Scale() < closeEnough) break;
        // A fixed share per frame, not one scaled by `Time::Delta`, which would be zero in a
        // stopped run and never get it moving. From 0 to 1 it goes 0.1, 0.19, 0.271, and is close
        // enough after 44 frames.
        Time::SetScale(Lerp(Time::Scale(), target, timeEasing));
    }
    Time::SetScale(GameTimer::TimeScale());
}

REGISTER_COMPONENT(GameManager);
