/*
 * Turns the down, hold and up calls of an input channel into a pressed look and three events.
 * `OnButtonDown` begins a press by clearing two flags: `exit` marks it as cancelled, `moved` notes
 * that wandering was reported. The look is undone in `ActionExit`, reached either by a cancel or
 * by a release that was not cancelled, and this pairing brings the node's scale back.
 */
#include "app/input/button_events.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(ButtonEvents);

void ButtonEvents::Describe(Fields& fields) {
    fields("type", type)("touchType", touchType)("ratioScale", ratioScale)("delta", delta);
    fields("btnStatic", btnStatic)("animator", animator);
    fields("eventDown", eventDown)("eventMoved", eventMoved)("eventClick", eventClick);
}

void ButtonEvents::Start() {
    if (type == ButtonType::Animator && !animator) animator = node->Get<Animator>();
}

void ButtonEvents::OnButtonDown(Vec2 pos) {
    exit = false;
    moved = false;
    start = pos;
    ActionDown();
}

void ButtonEvents::OnButton(const Ref<Node>& hit, Vec2 pos) {
    const bool isOff = hit != node;
    const bool isFar = Distance(start, pos) > delta;
    // With `delta` at 0.25, a slide of 0.3 that stays on the button cancels only if `btnStatic` is
    // off, but calls `ActionMoved` either way.
    if (!exit && (isOff || (isFar && !btnStatic))) {
        ActionExit();
        exit = true;
    }
    if (!moved && (isOff || isFar)) {
        ActionMoved();
        moved = true;
    }
    ActionMove();
}

void ButtonEvents::OnButtonUp(const Ref<Node>& /*hit*/, Vec2 /*pos*/) {
    if (!exit) ActionUp();
}

void ButtonEvents::ActionDown() {
    eventDown();
    if (type == ButtonType::Animator) {
        if (animator) animator->SetTrigger(std::string(KeyDown));
        return;
    }
    Press(PressFactor());
}

void ButtonEvents::ActionExit() {
    if (type == ButtonType::Animator) {
        if (animator) animator->SetTrigger(std::string(KeyUp));
    } else {
        // Undoes the press: `ScaleIn` at 0.85 multiplies by 0.85, then by 1 / 0.85. `ratioScale`
        // must be nonzero and stay the same in between.
        Press(1 / PressFactor());
    }
    eventMoved();
}

void ButtonEvents::ActionUp() {
    eventClick();
    ActionExit();
}

float ButtonEvents::PressFactor() const {
    switch (type) {
        case ButtonType::ScaleIn: return ratioScale;
        case ButtonType::ScaleOut: return 1 / ratioScale;
        default: return 1;
    }
}

void ButtonEvents::Press(float factor) {
    if (factor == 1) return;
    node->SetLocalScale(node->LocalScale() * factor);
    if (const auto box = node->Get<BoxCollider>()) {
        // At a factor of 0.85, a box 1.7 wide becomes 2 wide in the node's smaller space.
        box->SetSize(box->Size() / factor);
    } else if (const auto circle = node->Get<CircleCollider>()) {
        circle->SetRadius(circle->Radius() / factor);
    }
}
