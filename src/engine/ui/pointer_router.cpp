/*
 * Turns each frame's fingers and wheel into handler calls, where a press belongs to the node it
 * began on until the finger lifts. `Route` lets a new finger `Begin` a `Press`, finds it again by
 * finger id in later frames and erases it after the lift. A `Press` tells its handlers of the down
 * and of each held frame, may give the finger to one dragging handler, and closes with up, drag
 * end and tap in that order.
 */
#include "engine/ui/pointer_router.h"

#include <map>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/hits.h"

namespace {

/// World units: 24 canvas pixels.
constexpr float dragThreshold = 0.24f;

using Handlers = std::vector<Ref<PointerHandler>>;

/// The handlers of a node and its ancestors, nearest first.
Handlers HandlersFrom(Ref<Node> node) {
    Handlers handlers;
    for (; node; node = node->Parent()) {
        for (auto& handler : PointerHandler::On(*node)) handlers.push_back(std::move(handler));
    }
    return handlers;
}

/// An earlier handler may have hidden or destroyed a later one.
template <class... Params, class... Args>
void Tell(const Handlers& handlers, void (PointerHandler::*method)(Params...),
          const Args&... args) {
    for (const auto& handler : handlers) {
        const Ref<Component> component = handler.As<Component>();
        if (!component || !component->IsLive()) continue;
        Guard(component.Get(), [&] { ((*handler).*method)(args...); });
    }
}

/// One finger's dealings with the interface, from down to up.
class Press {
public:
    Press(Ref<Node> pressedNode, Vec2 screenPoint)
        : receiver(std::move(pressedNode)),
          pressed(PointerHandler::On(*receiver)),
          screenStart(screenPoint) {
        const Vec2 point = Camera::ScreenToWorld(screenPoint);
        // The ancestors hear of it first, so a coasting scroll view has halted before the pressed
        // node answers.
        Tell(HandlersFrom(receiver->Parent()), &PointerHandler::OnPointerDownInside);
        Tell(pressed, &PointerHandler::OnPointerDown, PointerEvent{point, point});
    }

    bool Holds(const Ref<Node>& node) const { return receiver == node; }

    void Follow(const Finger& finger) {
        // What was hidden under the finger does not click if it comes back.
        if (!receiver || !receiver->IsShown()) pressed.clear();
        // The start is converted again in each frame, so a camera that moves under a still finger
        // does not make a drag.
        const PointerEvent event = EventAt(finger.position);
        if (dragged.empty() && Distance(event.position, event.start) > dragThreshold) {
            BeginDrag(event);
        }
        // A finger that lifts gets no held or drag call in that frame. Only the phase `Ended` may
        // tap; another way of lifting just closes the press.
        if (finger.IsLifted()) return End(event, finger.phase == FingerPhase::Ended);
        Tell(pressed, &PointerHandler::OnPointerHeld, event);
        Tell(dragged, &PointerHandler::OnDrag, event);
    }

private:
    PointerEvent EventAt(Vec2 screenPoint) const {
        const Vec2 point = Camera::ScreenToWorld(screenPoint);
        // With `pressed` empty the node may be gone. The null hit then keeps `*receiver` from
        // being read and makes `isOver` false.
        const Ref<Node> hit = pressed.empty() ? nullptr : Hits::TopAt(point);
        return {point, Camera::ScreenToWorld(screenStart), hit && hit->IsInside(*receiver)};
    }

    void BeginDrag(const PointerEvent& event) {
        for (const auto& handler : HandlersFrom(receiver)) {
            if (!handler->TakesDrag(event.position - event.start)) continue;
            dragged = {handler};
            // A handler on the pressed node itself, such as a slider's, keeps the press along with
            // the drag. One further up ends the press, and `pressed` is left empty so that no held
            // call or tap follows.
            if (handler.As<Component>()->node != receiver) {
                Tell(std::exchange(pressed, {}), &PointerHandler::OnPointerUp, event);
            }
            Tell(dragged, &PointerHandler::OnDragBegin, event);
            return;
        }
    }

    void End(const PointerEvent& event, bool mayTap) {
        Tell(pressed, &PointerHandler::OnPointerUp, event);
        Tell(dragged, &PointerHandler::OnDragEnd);
        if (mayTap && event.isOver && dragged.empty()) Tell(pressed, &PointerHandler::OnTap);
    }

    // Must stay declared before `pressed`, whose initializer reads it.
    Ref<Node> receiver;
    Handlers pressed;
    /// At most one.
    Handlers dragged;
    Vec2 screenStart;
};

auto& presses = *new std::map<int, Press>;

void Begin(const Finger& finger) {
    Button::ForgetLastPressed();
    const Ref<Node> receiver = Hits::ReceiverAt(Camera::ScreenToWorld(finger.position));
    const auto holdsIt = [&](const auto& entry) { return entry.second.Holds(receiver); };
    // A node serves one finger at a time. A second finger on it gets no `Press`, and its later
    // frames find no entry and do nothing.
    if (!receiver || std::ranges::any_of(presses, holdsIt)) return;
    presses.try_emplace(finger.id, receiver, finger.position);
}

void TurnWheel(float notches) {
    const Vec2 point = Camera::ScreenToWorld(Input::PointerPosition());
    for (const auto& handler : HandlersFrom(Hits::ReceiverAt(point))) {
        if (handler->OnWheel(notches)) return;
    }
}

void RouteFinger(const Finger& finger) {
    if (finger.phase == FingerPhase::Began) return Begin(finger);
    const auto found = presses.find(finger.id);
    if (found != presses.end()) found->second.Follow(finger);
}

}  // namespace

void PointerRouter::Route() {
    for (const Finger& finger : Input::Fingers()) {
        if (finger.id == Finger::standInId) continue;
        Guard(nullptr, [&] { RouteFinger(finger); });
        // Erased here and not in `End`, so that the `Press` outlives its own `Follow`.
        if (finger.IsLifted()) presses.erase(finger.id);
    }
    if (Input::Wheel() != 0) Guard(nullptr, [] { TurnWheel(Input::Wheel()); });
}
