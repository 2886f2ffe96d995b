/*
 * Fades a popup in when its node is enabled and out when it is asked to exit, and counts the
 * popups on screen. The flag isClosing carries the state between the two: the exit sets it, Show
 * clears it, and FinishExit acts only while it is still set.
 */
#include "ui/frame/popup.h"

#include "engine/animation/my_easy.h"
#include "engine/ui/group.h"

REGISTER_COMPONENT(Popup);

namespace {

constexpr float fadePerSecond = 6;
constexpr float smallestWindow = 0.75f;

}  // namespace

void Popup::Describe(Fields& fields) {
    fields("window", window);
    fields("Show", &Popup::Show)("OnClickButtonExit", &Popup::OnClickButtonExit);
}

void Popup::OnEnable() {
    ++openCount;
    canvasGroup = node->GetOrAdd<Group>();
    SetAlpha(0);
    if (!isClosing) FadeIn();
}

void Popup::OnDisable() {
    --openCount;
    // Hiding the popup's own node cancels the exit, while a hidden parent leaves the node active
    // and the exit is still completed.
    if (!node->IsActive()) isClosing = false;
    // Its board closed in mid-fade, as when a confirm button leads elsewhere. Finish all the same.
    if (isClosing) CallAfter(0, "FinishExit", [this] { FinishExit(); });
}

void Popup::Show() {
    // Clearing the flag disarms a FinishExit that is still pending. Only a live popup fades in
    // here, since a hidden one does so in OnEnable.
    const bool wasFadingOut = std::exchange(isClosing, false) && IsLive();
    node->SetActive(true);
    if (wasFadingOut) FadeIn();
}

void Popup::OnClickButtonExit() {
    if (isClosing || !node->IsActive()) return;
    isClosing = true;
    if (!IsLive()) return FinishExit();
    canvasGroup->interactable = false;
    Restart(fading, IEFadeCanvas(0, [this] { FinishExit(); }));
}

void Popup::FadeIn() {
    canvasGroup->interactable = true;
    Restart(fading, IEFadeCanvas(1));
}

void Popup::FinishExit() {
    if (!isClosing) return;
    if (const auto action = onExit) action();  // a copy: the action may set the next one
    // The action may have called Show, which cleared the flag, and then the node must stay.
    if (std::exchange(isClosing, false)) node->SetActive(false);
}

Routine Popup::IEFadeCanvas(float alpha, std::function<void()> callback) {
    do {
        co_await NextFrame();
        // The step is capped at the target, so the loop's exact comparison ends. A full fade takes
        // about a sixth of a second.
        SetAlpha(MoveTowards(canvasGroup->alpha, alpha, fadePerSecond * Time::realDelta));
    } while (canvasGroup->alpha != alpha);
    if (callback) callback();
}

void Popup::SetAlpha(float alpha) {
    canvasGroup->alpha = alpha;
    if (const Ref<Node> swelling = window ? window : node->Find("Window")) {
        // Alpha 0 gives a scale of 0.75 and alpha 1 gives 1, with a slight overshoot on the way.
        const float swell = MyEasy::EasyLerp(alpha, EaseType::easeOutBack);
        swelling->SetLocalScale(smallestWindow + (1 - smallestWindow) * swell);
    }
}
