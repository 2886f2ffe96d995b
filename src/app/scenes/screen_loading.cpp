/*
 * Fades the cover's alpha to a target, then calls back; `SetState` either starts the routine or
 * jumps, and both ways end in `Arrive`.
 */
#include "app/scenes/screen_loading.h"

#include "engine/render/drawable.h"

REGISTER_COMPONENT(ScreenLoading);

namespace {

constexpr float fadeSeconds = 0.5f;

}  // namespace

bool ScreenLoading::IsClosingCover() {
    return IsCovering() && current->fading.IsRunning() && current->fadeTarget >= 1;
}

bool ScreenLoading::IsCovering() { return current && current->IsLive(); }

void ScreenLoading::Describe(Fields& fields) { fields("loadingCanvas", loadingCanvas); }

void ScreenLoading::SetState(float alpha, std::function<void()> onReached, bool immediate) {
    current = this;
    node->SetActive(true);
    callback = std::move(onReached);
    fadeTarget = alpha;
    if (immediate || loadingCanvas->alpha == alpha) {
        Arrive();
    } else {
        Restart(fading, IEFadeImage());
    }
}

void ScreenLoading::SnapOpaque() {
    current = this;
    node->SetActive(true);
    // A fade-in is left running: its routine finds alpha at 1 in its next step and arrives,
    // callback included.
    if (fadeTarget < 1) {
        fading.Stop();
        callback = {};
    }
    loadingCanvas->alpha = 1;
}

Routine ScreenLoading::IEFadeImage() {
    float& alpha = loadingCanvas->alpha;
    while (alpha != fadeTarget) {
        // At 60 frames a second each step is 1/30, so a whole fade takes some 30 frames.
        alpha = MoveTowards(alpha, fadeTarget, Time::realDelta / fadeSeconds);
        co_await NextFrame();
    }
    Arrive();
}

void ScreenLoading::Arrive() {
    std::exchange(fading, {}).Stop();
    loadingCanvas->alpha = fadeTarget;
    // Emptied before the call, so the callback can itself start a new fade with `SetState`.
    if (const auto reached = std::exchange(callback, {})) reached();
}
