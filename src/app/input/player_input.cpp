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

Vec2 WorldPosition(const ::Finger& finger) { return Camera::ScreenToWorld(finger.position); }

/// A collider of the world or a control on a canvas.
Ref<Node> ControlUnder(const ::Finger& finger, LayerMask uiLayer) {
    if (const auto collider = MyPhysics2D::GetCol2D(finger.position, uiLayer))
        return collider->node;
    const Ref<Node> receiver = Hits::ReceiverAt(WorldPosition(finger));
    return receiver && uiLayer.Has(receiver->GetLayer()) ? receiver : nullptr;
}

}  // namespace

void PlayerInput::Read(LayerMask uiLayer) {
    if (ScenesManager::IsLoading()) {
        fingerId = noFinger;
        return;
    }
    const ::Finger* tracked = Input::FindFinger(fingerId);
    if (tracked && !tracked->IsLifted()) return Follow(*tracked, uiLayer);

    fingerId = noFinger;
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
    const Vec2 position = WorldPosition(tracked);
    bool hasOtherTouch = false;
    float dis2Touch = std::numeric_limits<float>::max();
    for (const ::Finger& other : Input::Fingers()) {
        if (other.phase != FingerPhase::Began || !IsFree(other, uiLayer)) continue;
        hasOtherTouch = true;
        dis2Touch = std::min(dis2Touch, Distance(position, WorldPosition(other)));
    }
    Events::Post(EventID::OnTouchMove, position);
    Events::Post(EventID::OnHold, IntAndFloat{hasOtherTouch ? secondFinger : 0, dis2Touch});
}

// The stand-in lands wherever the mouse happens to be, so no control can be in its way.
bool PlayerInput::IsFree(const ::Finger& finger, LayerMask uiLayer) const {
    if (finger.id == ::Finger::standInId) return true;
    const Ref<Node> control = ControlUnder(finger, uiLayer);
    return !control || std::ranges::find(allIgroneUI, control) != allIgroneUI.end();
}

}  // namespace Oru::Gestures
