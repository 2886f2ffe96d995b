/*
 * Finds the collider under a finger or the pointer and turns presses into down, hold and up calls
 * on the `IButton` of its node. One channel follows many fingers in a map keyed by finger id, the
 * other follows the pointer through one held collider. Both go through the cameras in turn, and
 * what is held carries over from one camera to the next. The node found at the press receives the
 * later calls; the one now under the finger is passed along as `hit`.
 */
#include "app/input/button_channels.h"

#include "app/input/i_button.h"
#include "app/scenes/scenes_manager.h"
#include "app/util/my_physics_2d.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Oru::Gestures {

REGISTER_COMPONENT(MultipleTouchInput, StandaloneInput);

namespace {

/// The button of a node that answers this kind of touch; empty when it has none.
IButton* ButtonOn(const Ref<Node>& node, TouchType wanted) {
    if (!node) return nullptr;
    const auto button = node->Get<IButton>();
    return button && button->GetTouchType() == wanted ? button.Get() : nullptr;
}

Ref<Node> NodeUnder(const Camera& camera, Vec2 screenPoint, LayerMask uiLayer) {
    const Ref<Collider> collider = MyPhysics2D::GetCol2D(camera, screenPoint, uiLayer);
    return collider ? collider->node : nullptr;
}

/// A `Multiple` button hears the pointer only where there are no touches to press it.
IButton* PointerButtonOn(const Ref<Collider>& collider) {
    if (!collider) return nullptr;
    const auto button = collider->node->Get<IButton>();
    if (!button) return nullptr;
    return button->GetTouchType() == TouchType::Single || Input::Fingers().empty() ? button.Get()
                                                                                   : nullptr;
}

}  // namespace

void MultipleTouchInput::Read(std::span<const Ref<Camera>> cameras, LayerMask uiLayer) {
    // Held buttons get no `OnButtonUp` here. A finger that stays down through the load is past
    // `Began`, so it presses nothing until it lands again.
    if (ScenesManager::IsLoading()) return fingerLookups.clear();
    for (const auto& camera : cameras) {
        for (const ::Finger& touch : Input::Fingers()) {
            if (!ReadTouch(camera, touch, uiLayer)) return;
        }
    }
}

bool MultipleTouchInput::ReadTouch(const Ref<Camera>& camera, const ::Finger& touch,
                                   LayerMask uiLayer) {
    const Ref<Node> hit = NodeUnder(*camera, touch.position, uiLayer);
    const Vec2 pos = camera->ToWorld(touch.position);
    if (const auto known = fingerLookups.find(touch.id); known != fingerLookups.end()) {
        // Looked up anew on each read, so a node that has gone or changed its touch type gets no
        // call, while its entry stays until the finger lifts.
        IButton* button = ButtonOn(known->second.fingerObject, TouchType::Multiple);
        if (touch.IsLifted()) {
            // Erased before the call, so the finger no longer holds the node while the handler
            // runs.
            fingerLookups.erase(known);
            if (button) button->OnButtonUp(hit, pos);
        } else if (touch.phase != FingerPhase::Began && button) {
            // Passing over `Began` keeps a second camera from reporting a hold in the very read in
            // which the first one found the press.
            button->OnButton(hit, pos);
        }
        return true;
    }
    // A finger that lands beside the buttons is not recorded, so sliding onto one later does not
    // press it.
    if (touch.phase != FingerPhase::Began || !hit) return true;
    const bool isHeld = std::ranges::any_of(
        fingerLookups, [&hit](const auto& entry) { return entry.second.fingerObject == hit; });
    if (isHeld) return false;
    // Recorded even if the node has no `Multiple` button; the node then still counts as held for
    // other fingers.
    fingerLookups[touch.id] = {.fingerObject = hit, .cameraLookAt = camera};
    if (IButton* button = ButtonOn(hit, TouchType::Multiple)) button->OnButtonDown(pos);
    return true;
}

void StandaloneInput::Read(std::span<const Ref<Camera>> cameras, LayerMask uiLayer) {
    const Vec2 pointer = Input::PointerPosition();
    for (const auto& camera : cameras) {
        const Ref<Collider> under = MyPhysics2D::GetCol2D(*camera, pointer, uiLayer);
        const Ref<Node> hit = under ? under->node : nullptr;
        const Vec2 pos = camera->ToWorld(pointer);
        if (oldButton) {
            // Asked anew on each pass, so a `Multiple` button stops hearing the pointer once a
            // finger touches the screen.
            IButton* button = PointerButtonOn(oldButton);
            if (Input::PointerHeld()) {
                if (button) button->OnButton(hit, pos);
            } else {
                oldButton = nullptr;
                if (button) button->OnButtonUp(hit, pos);
            }
        } else if (Input::PointerPressed() && under) {
            oldButton = under;
            if (IButton* button = PointerButtonOn(under)) button->OnButtonDown(pos);
        }
    }
}

}  // namespace Oru::Gestures
