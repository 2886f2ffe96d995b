/*
 * Changes scenes by running each load as a routine on the loading manager, with its progress kept
 * in one shared `state`. `LoadScene` starts a load or leaves the request waiting; `IELoadAsync`
 * then stops game time, waits until the scene is ready, gives time back and lets it activate.
 * `LoadSceneAsync` has its load watched by `IETrackExternalLoad` instead. Both routines end in
 * `FinishLoad`, which warms the scene, logs the times and begins the waiting request, if there is
 * one.
 */
#include "app/scenes/scenes_manager.h"

#include <optional>

#include "app/debug.h"
#include "app/scenes/loading_manager.h"
#include "app/scenes/scene_prewarm.h"
#include "engine/scene/scenes.h"
#include "platform/clock.h"
#include "services/analytics/game_analyser.h"
#include "services/app_phase.h"

namespace ScenesManager {
namespace {

struct Request {
    Scene scene;
    float timeScale;  // what the new scene wakes with
};

struct State {
    // A count, since `LoadSceneAsync` starts its load even while another runs.
    int activeLoads = 0;
    std::optional<Scene> loading;
    std::optional<Request> pending;
    std::optional<float> frozenTimeScale;  // while a load holds the time scale at 0
    float lastLoadFinishedRealtime = -1;
    int pauseCount = 0;
} state;

/// Made at the moment it stands for.
struct Moment {
    double seconds = platform::Clock::Monotonic();
    int pauseCount = state.pauseCount;
};

struct LoadTimes {
    std::string fromName = Scenes::Current();
    Moment requested;
    std::optional<Moment> activated;
};

// From 10.0 s to 12.5 s gives 2500; if the pause count changed in between, -1.
int MsUnlessPaused(Moment from, Moment to) {
    return from.pauseCount == to.pauseCount ? RoundToInt((to.seconds - from.seconds) * 1000) : -1;
}

std::string SceneNameOf(Scene scene) { return std::string(EnumName(scene)); }

std::string_view PhaseOf(Scene scene) {
    if (scene == Scene::Play) return AppPhase::PhasePlay;
    return scene == Scene::Logon ? AppPhase::PhaseLogon : AppPhase::PhaseMenu;
}

/// A load must reach its end whatever goes wrong beside it.
void Safely(const std::string& warning, const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        Oru::Debug::LogWarning("[ScenesManager] " + warning + error.what());
    }
}

void SafeSetPhase(std::string_view phase) {
    Safely("Loi AppPhase: ", [&] { AppPhase::SetBase(phase); });
}

// `times.activated` must be set by now, as both load routines do before `FinishLoad`.
void SafeLogSceneLoad(Scene scene, const LoadTimes& times, Moment done) {
    Safely("Loi khi log scene_load: ", [&] {
        GameAnalyser::LogSceneLoad(times.fromName, SceneNameOf(scene),
                                   MsUnlessPaused(times.requested, done),
                                   MsUnlessPaused(*times.activated, done), true);
    });
}

void BeginLoad(Request request);

Routine FinishLoad(Scene scene, LoadTimes times) {
    // Taken before the warming, so the logged durations leave that out.
    const Moment done;
    co_await NextFrame();
    // The cover stays up until what the scene will draw and play is ready.
    co_await ScenePrewarm::IEWarm();

    // Lowered only after the warming, so a request made during it still waits in `pending`.
    --state.activeLoads;
    state.lastLoadFinishedRealtime = Time::RealNow();
    SafeLogSceneLoad(scene, times, done);
    // With loads that overlap, the last to finish clears `loading` and begins the waiting request.
    if (IsLoading()) co_return;

    state.loading.reset();
    // Emptied before the next load begins, or that load would find its own request at its end and
    // run again.
    if (const auto next = std::exchange(state.pending, {})) {
        BeginLoad(*next);
    } else {
        SafeSetPhase(PhaseOf(scene));
    }
}

Routine IELoadAsync(Request request) {
    LoadTimes times;
    Safely("Khong che duoc man loading: ", LoadingManager::CoverForSceneLoad);
    state.frozenTimeScale = request.timeScale;

    const auto load = Scenes::BeginLoad(SceneNameOf(request.scene));
    load->allowActivation = false;
    while (load->progress < SceneLoad::readyProgress) {
        // Set again each frame, so a scale that other code writes meanwhile does not last.
        Time::SetScale(0);
        co_await NextFrame();
    }

    // Must come before activation, so that the new scene wakes with its scale and not with 0.
    Time::SetScale(request.timeScale);
    state.frozenTimeScale.reset();
    times.activated = Moment();
    load->allowActivation = true;
    while (!load->isDone) co_await NextFrame();
    co_await FinishLoad(request.scene, times);
}

Routine IETrackExternalLoad(std::shared_ptr<SceneLoad> load, Scene scene) {
    LoadTimes times;
    // The engine activates a scene in the frame after it may, so the last look before the end
    // is the moment of activation.
    do {
        times.activated = Moment();
        co_await NextFrame();
    } while (!load->isDone);
    co_await FinishLoad(scene, times);
}

/// On the cover's manager, which outlives the scene that asked.
void RunLoad(LoadingManager& host, Scene scene, Routine load) {
    ++state.activeLoads;
    state.loading = scene;
    SafeSetPhase(AppPhase::PhaseSceneLoad);
    host.Run(std::move(load));
}

void BeginLoad(Request request) {
    if (const auto host = LoadingManager::Instance()) {
        RunLoad(*host, request.scene, IELoadAsync(request));
    } else {
        // With no manager to run a routine, the load goes untracked and `IsLoading` stays false.
        Scenes::BeginLoad(SceneNameOf(request.scene));
    }
}

}  // namespace

void LoadScene(Scene scene) {
    // During a load `Time::Scale()` reads 0, so the scale to wake with comes from the frozen one:
    // 1 if the running load was asked for at 1.
    const Request request{scene, state.frozenTimeScale.value_or(Time::Scale())};
    // While Play loads and Menu waits, asking for Play or Menu changes nothing, and asking for
    // Logon replaces Menu.
    if (!IsLoading()) {
        BeginLoad(request);
    } else if (scene != state.loading && !(state.pending && state.pending->scene == scene)) {
        state.pending = request;
    }
}

void ReloadScene() {
    const auto current = EnumFromName<Scene>(Scenes::Current());
    if (current && !IsLoading()) LoadScene(*current);
}

std::shared_ptr<SceneLoad> LoadSceneAsync(Scene scene) {
    const auto load = Scenes::BeginLoad(SceneNameOf(scene));
    if (const auto host = LoadingManager::Instance()) {
        RunLoad(*host, scene, IETrackExternalLoad(load, scene));
    }
    return load;
}

bool IsLoading() { return state.activeLoads > 0; }
bool HasPendingLoad() { return state.pending.has_value(); }
float LastLoadFinishedRealtime() { return state.lastLoadFinishedRealtime; }

void NotifyAppPaused() { ++state.pauseCount; }
void ResetRunnerState() { state = {}; }

}  // namespace ScenesManager
