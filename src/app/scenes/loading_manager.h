#pragma once

#include <deque>
#include <functional>

#include "app/singleton.h"
#include "engine/behaviour.h"

class ScreenLoading;

/// Owns the cover behind which scenes change:
///
///     LoadingManager::CloseScene(false, [] { ScenesManager::LoadScene(Scene::Menu); });
///
/// and, when the new scene is ready to be seen, `LoadingManager::OpenScene(false)`.
/// A fade that another call interrupts never calls back.
class LoadingManager : public Singleton<LoadingManager> {
public:
    /// Fades the cover in, then calls back. Waits behind calls that are already waiting.
    static void CloseScene(bool immediate, std::function<void()> callback = {});
    /// Fades the cover out, calls back, then hides it. Also waits for the end of a load.
    static void OpenScene(bool immediate, std::function<void()> callback = {});
    /// Makes the cover opaque at once.
    static void CoverForSceneLoad();
    static void ResetDeferredCalls();

    void OnPause(bool paused) override;

private:
    struct DeferredCall {
        bool open;
        bool immediate;
        std::function<void()> callback;
    };

    static void Submit(DeferredCall call);
    static void RunNow(const DeferredCall& call);
    /// Made at first use; none once the game is quitting.
    static Ref<ScreenLoading> Cover();
    static Routine IEFlushDeferredCalls();

    static inline std::deque<DeferredCall> deferredCalls;
    RoutineHandle flushing;
    Ref<ScreenLoading> screenLoading;
};
