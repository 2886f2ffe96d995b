#include "app/input/button_channels.h"

#include "app/input/button_events.h"
#include "app/scenes/scenes_manager.h"
#include "app/util/my_physics_2d.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"

namespace Oru::Gestures {

REGISTER_COMPONENT(StandaloneInput, MultipleTouchInput);

namespace {

/// One finger as a channel sees it in this frame.
class Touch {
public:
    Touch(TouchType channel, Vec2 screenPoint, LayerMask uiLayer)
        : channel(channel), pos(Camera::ScreenToWorld(screenPoint)) {
        if (const auto collider = MyPhysics2D::GetCol2D(screenPoint, uiLayer)) hit = collider->node;
    }

    const Ref<Node>& Hit() const { return hit; }
    void Press() const {
        if (const auto button = ButtonOn(hit)) button->OnButtonDown(pos);
    }
    void Continue(const Ref<Node>& pressed, bool isLifted) const {
        const auto button = ButtonOn(pressed);
        if (button) isLifted ? button->OnButtonUp(hit, pos) : button->OnButton(hit, pos);
    }

private:
    Ref<IButton> ButtonOn(const Ref<Node>& node) const {
        const Ref<IButton> button = node ? node->Get<IButton>() : nullptr;
        return button && button->GetTouchType() == channel ? button : nullptr;
    }

    TouchType channel;
    Vec2 pos;
    Ref<Node> hit;
};

}  // namespace

void StandaloneInput::Read(LayerMask uiLayer) {
    if (!oldButton && !Input::PointerPressed()) return;
    const Touch touch(TouchType::Single, Input::PointerPosition(), uiLayer);
    if (!oldButton) {
        oldButton = touch.Hit();
        touch.Press();
    } else if (Input::PointerHeld()) {
        touch.Continue(oldButton, false);
    } else {
        touch.Continue(std::exchange(oldButton, {}), true);
    }
}

void MultipleTouchInput::Read(LayerMask uiLayer) {
    if (ScenesManager::IsLoading()) return fingerLookups.clear();
    for (const Finger& finger : Input::Fingers()) {
        if (finger.id == Finger::standInId) continue;
        const Touch touch(TouchType::Multiple, finger.position, uiLayer);
        if (const auto known = fingerLookups.find(finger.id); known != fingerLookups.end()) {
            const Ref<Node> pressed = known->second;
            if (finger.IsLifted()) fingerLookups.erase(known);
            touch.Continue(pressed, finger.IsLifted());
        } else if (finger.phase == FingerPhase::Began && touch.Hit()) {
            if (IsHeld(touch.Hit())) return;
            fingerLookups[finger.id] = touch.Hit();
            touch.Press();
        }
    }
}

bool MultipleTouchInput::IsHeld(const Ref<Node>& button) const {
    return std::ranges::any_of(fingerLookups,
                               [&](const auto& held) { return held.second == button; });
}

}  // namespace Oru::Gestures
