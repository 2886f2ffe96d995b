/*
 * Picks one finger that is free of controls, follows it until it lifts, and posts its world
 * positions as down, move and up events. `Read` takes one of three paths: follow the tracked
 * finger, report its lift, or look for a new one. Outside a load each path ends with an `OnHold`,
 * which tells of another finger landing or carries empty values. Event positions go through the
 * player's camera, distances between fingers through the UI camera.
 */
#include "app/input/player_input.h"

#include <limits>

#include "app/events.h"
#include "app/scenes/scenes_manager.h"
#include "app/util/int_and_float.h"
#include "app/util/my_physics_2d.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/hits.h"

namespace Oru::Gestures {

REGISTER_COMPONENT(PlayerInput);

namespace {

Vec2 ToWorld(const Ref<Camera>& camera, Vec2 screenPoint) {
    // Either camera may be left unset; the static conversion then takes its place.
    return camera ? camera->ToWorld(screenPoint) : Camera::ScreenToWorld(screenPoint);
}

}  // namespace

void PlayerInput::Describe(Fields& fields) {
    fields("cameraPlayer", cameraPlayer)("cameraUI", cameraUI)("allIgroneUI", allIgroneUI);
}

Vec2 PlayerInput::WorldPosition(const ::Finger& finger) const {
    return ToWorld(cameraPlayer, finger.position);
}

Vec2 PlayerInput::UIPosition(const ::Finger& finger) const {
    return ToWorld(cameraUI, finger.position);
}

/// A collider of the world or a control on a canvas.
Ref<Node> PlayerInput::ControlUnder(const ::Finger& finger, LayerMask uiLayer) const {
    const Ref<Collider> collider = cameraUI
                                       ? MyPhysics2D::GetCol2D(*cameraUI, finger.position, uiLayer)
                                       : MyPhysics2D::GetCol2D(finger.position, uiLayer);
    if (collider) return collider->node;
    const Ref<Node> receiver = Hits::ReceiverAt(UIPosition(finger));
    // A receiver on a layer outside `uiLayer` does not count as a control.
    return receiver && uiLayer.Has(receiver->GetLayer()) ? receiver : nullptr;
}

void PlayerInput::Read(LayerMask uiLayer) {
    if (ScenesManager::IsLoading()) {
        // The tracked finger is dropped without an `OnTouchUp`. If it is still down after the
        // load, `Pick` can take it again with a new `OnTouchDown`.
        fingerId = noFinger;
        return;
    }
    const ::Finger* tracked = Input::FindFinger(fingerId);
    if (tracked && !tracked->IsLifted()) return Follow(*tracked, uiLayer);

    fingerId = noFinger;
    // A lift and a new pick never share a call, so the next `OnTouchDown` comes a read later at
    // the earliest. A finger that is no longer found gets no `OnTouchUp`, and a new one is sought
    // at once.
    if (tracked) {
        Events::Post(EventID::OnTouchUp, WorldPosition(*tracked));
    } else {
        Pick(uiLayer);
    }
    Events::Post(EventID::OnHold, IntAndFloat{});
}

// Also a finger that has slid off a control; but not one that is leaving, whose release would never
// be reported.
void PlayerInput::Pick(LayerMask uiLayer) {
    for (const ::Finger& finger : Input::Fingers()) {
        if (finger.IsLifted() || finger.id == ::Finger::standInId) continue;
        if (!IsFree(finger, uiLayer)) continue;
        fingerId = finger.id;
        Events::Post(EventID::OnTouchDown, WorldPosition(finger));
        return;
    }
}

void PlayerInput::Follow(const ::Finger& tracked, LayerMask uiLayer) {
    const Vec2 measuredFrom = UIPosition(tracked);
    bool hasOtherTouch = false;
    float dis2Touch = std::numeric_limits<float>::max();
    for (const ::Finger& other : Input::Fingers()) {
        // A second touch counts only while its phase is `Began`, so holding it down does not
        // report it again.
        if (other.phase != FingerPhase::Began || !IsFree(other, uiLayer)) continue;
        hasOtherTouch = true;
        // The nearest one wins: touches landing 3 and 5 units away give 3. With none, the largest
        // float stays.
        dis2Touch = std::min(dis2Touch, Distance(measuredFrom, UIPosition(other)));
    }
    Events::Post(EventID::OnTouchMove, WorldPosition(tracked));
    Events::Post(EventID::OnHold, IntAndFloat{hasOtherTouch ? secondFinger : 0, dis2Touch});
}

// The stand-in lands wherever the mouse happens to be, so no control can be in its way.
bool PlayerInput::IsFree(const ::Finger& finger, LayerMask uiLayer) const {
    if (finger.id == ::Finger::standInId) return true;
    const Ref<Node> control = ControlUnder(finger, uiLayer);
    // Compares the very node that was found, so listing a parent in `allIgroneUI` does not free
    // its children.
    return !control || std::ranges::find(allIgroneUI, control) != allIgroneUI.end();
}

}  // namespace Oru::Gestures
