/*
 * Carries a component from waking to its end. SetEnabled changes a flag and leaves the rest to
 * SyncLive, which works out whether the component should be live and, on a difference, updates the
 * hook lists and calls OnEnable or OnDisable. Finish ends it, whether it is removed alone or
 * destroyed with its node.
 */
#include "engine/scene/component.h"

#include "engine/scene/delayed_calls.h"
#include "engine/scene/guard.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/node.h"
#include "engine/scene/scenes.h"

void Component::SetEnabled(bool value) {
    enabled = value;
    SyncLive();
}

void Component::Remove() {
    Scenes::AtFrameEnd([self = Ref(this)] { self->RemoveNow(); });
}

void Component::RemoveNow() {
    if (IsDestroyed()) return;
    // Disabling first makes OnDisable come before the OnDestroy that Finish calls.
    SetEnabled(false);
    Finish();
    std::erase(node->components, Ref(this));
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
    handle.Stop();
    handle = Run(std::move(routine));
}

void Component::CallAfter(float seconds, std::string_view name, std::function<void()> action) {
    DelayedCalls::Add(*this, seconds, name, std::move(action));
}

void Component::CancelCalls(std::string_view name) { DelayedCalls::Cancel(*this, name); }

void Component::CancelCalls() { DelayedCalls::Cancel(*this, {}); }

bool Component::HasPendingCall(std::string_view name) const {
    return DelayedCalls::IsPending(*this, name);
}

std::string_view Component::TypeName() const { return type->name; }

void Component::WakeIfShown() {
    if (awake || IsDestroyed() || !node->IsShown()) return;
    // Set before the hook runs, so that showing the node again from inside Wake does not wake it
    // twice.
    awake = true;
    Guard(this, [this] { Wake(); });
}

// Compares instead of assuming, because any hook may show or hide the node again.
void Component::SyncLive() {
    const bool shouldLive = awake && enabled && !IsDestroyed() && node->IsShown();
    if (live == shouldLive) return;
    live = shouldLive;
    if (live) {
        HookLists::Enlist(*this);
        Guard(this, [this] { OnEnable(); });
    } else {
        HookLists::Delist(*this);
        Guard(this, [this] { OnDisable(); });
    }
}

void Component::Finish() {
    if (std::exchange(awake, false)) Guard(this, [this] { OnDestroy(); });
    // OnDestroy may itself have removed this component; the inner call has then done the rest.
    if (IsDestroyed()) return;
    MarkDestroyed();
    StopRoutines();
    CancelCalls();
}
