/*
 * Runs requests to cover or uncover the screen in the order they are made. Submit runs one at once
 * unless others are waiting or an opening would fall into a scene load; then it is queued, and a
 * single routine works off the queue once loading has ended. RunNow hands the callback to the
 * fade, or calls it directly when there is no cover.
 */
#include "app/scenes/loading_manager.h"

#include "app/scenes/scenes_manager.h"
#include "app/scenes/screen_loading.h"
#include "engine/resources/resources.h"

void LoadingManager::CloseScene(bool immediate, std::function<void()> callback) {
    Submit({.open = false, .immediate = immediate, .callback = std::move(callback)});
}

void LoadingManager::OpenScene(bool immediate, std::function<void()> callback) {
    Submit({.open = true, .immediate = immediate, .callback = std::move(callback)});
}

void LoadingManager::CoverForSceneLoad() {
    if (const auto cover = Cover()) cover->SnapOpaque();
}

void LoadingManager::ResetDeferredCalls() { deferredCalls.clear(); }

void LoadingManager::OnPause(bool paused) {
    if (paused) ScenesManager::NotifyAppPaused();
}

void LoadingManager::Submit(DeferredCall call) {
    const bool mustWait = !deferredCalls.empty() || (call.open && ScenesManager::IsLoading());
    const auto manager = Instance();
    if (!mustWait || !manager) return RunNow(call);

    deferredCalls.push_back(std::move(call));
    if (!manager->flushing.IsRunning()) manager->flushing = manager->Run(IEFlushDeferredCalls());
}

void LoadingManager::RunNow(const DeferredCall& call) {
    const auto cover = Cover();
    // Captured by value, as a fade may still be running after this function and its argument are
    // gone.
    const auto finish = [cover, call] {
        if (call.callback) call.callback();
        if (call.open && cover) cover->node->SetActive(false);
    };
    cover ? cover->SetState(call.open ? 0 : 1, finish, call.immediate) : finish();
}

Ref<ScreenLoading> LoadingManager::Cover() {
    const auto manager = Instance();
    if (!manager) return {};
    if (!manager->screenLoading) {
        if (const auto cover = Resources::Template("Logon/ScreenLoading")) {
            manager->screenLoading = cover->CloneInactive(manager->node)->Get<ScreenLoading>();
        }
    }
    return manager->screenLoading;
}

Routine LoadingManager::IEFlushDeferredCalls() {
    while (!deferredCalls.empty()) {
        while (ScenesManager::IsLoading()) co_await NextFrame();
        co_await NextFrame();
        // Checked before each call, since a callback may have started the next load.
        while (!deferredCalls.empty() && !ScenesManager::IsLoading()) {
            // Taken off the queue before it runs, as its callback may submit or clear calls.
            const DeferredCall call = std::move(deferredCalls.front());
            deferredCalls.pop_front();
            RunNow(call);
        }
    }
}
