/*
 * Runs one frame as a fixed sequence: time and input first, then starts, fixed steps, updates,
 * layout, sound and drawing, and at last the end-of-frame work. Hooks reach the components through
 * `HookLists`, and routines are resumed at three points: after each step, after the updates and
 * after the drawing. The hold and quit flags are plain state that outlasts the frame; a quit
 * request is only recorded here, for the caller to ask about.
 */
#include "engine/engine.h"

#include "engine/audio/audio.h"
#include "engine/core/main_thread.h"
#include "engine/input/input.h"
#include "engine/physics/contacts.h"
#include "engine/render/overlay.h"
#include "engine/scene/delayed_calls.h"
#include "engine/scene/game_time.h"
#include "engine/scene/hook_lists.h"
#include "engine/scene/scenes.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace {

bool isQuitRequested = false;
bool isHeld = false;
std::int64_t picturesDrawn = 0;

template <void (Component::*Method)()>
void RunHook(Hook hook) {
    HookLists::Run(hook, [](Component& component) { (component.*Method)(); });
}

}  // namespace

void Engine::RunFrame(const std::function<void()>& draw) {
    const float scale = Time::Scale();
    // The scale is 0 only while `BeginFrame` reads it and is then put back, so game code can still
    // read and set its own scale during a hold.
    if (isHeld) Time::SetScale(0);
    Time::BeginFrame();
    Time::SetScale(scale);
    Input::BeginFrame();
    MainThread::Drain();
    Scenes::AdvanceLoad();

    PointerRouter::Route();
    HookLists::RunStarts();
    // A frame may hold no step or several. Contacts are reported within each one, after the
    // components have moved.
    while (Time::NextStep()) {
        RunHook<&Component::Step>(Hook::Step);
        Contacts::Report();
        Routines::Resume(Routines::Pass::Step);
    }

    RunHook<&Component::Update>(Hook::Update);
    Routines::Resume(Routines::Pass::Frame);
    DelayedCalls::RunDue();
    RunHook<&Component::Animate>(Hook::Animate);
    RunHook<&Component::LateUpdate>(Hook::LateUpdate);
    Canvas::FollowCamera();
    Box::SettleAll();

    Overlay::RunTools();
    Audio::Update(Time::realDelta);
    if (draw) {
        draw();
        // Frames run without `draw` are not counted.
        ++picturesDrawn;
    }

    Routines::Resume(Routines::Pass::EndOfFrame);
    Scenes::EndFrame();
}

std::int64_t Engine::PicturesDrawn() { return picturesDrawn; }

void Engine::SetHeld(bool held) {
    isHeld = held;
    // Audio is updated with the real delta, which a time scale of 0 does not stop, so it has to be
    // told.
    Audio::SetHeld(held);
}

bool Engine::IsHeld() { return isHeld; }

void Engine::NotifyPause(bool paused) {
    if (paused) {
        HookLists::Run(Hook::Pause, [](Component& component) { component.OnPause(true); });
    } else {
        HookLists::Run(Hook::Pause, [](Component& component) { component.OnPause(false); });
    }
}

void Engine::NotifyQuit() { RunHook<&Component::OnQuit>(Hook::Quit); }

void Engine::RequestQuit() { isQuitRequested = true; }

bool Engine::IsQuitRequested() { return isQuitRequested; }
