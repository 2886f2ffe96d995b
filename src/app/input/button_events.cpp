#include "app/input/button_events.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"

REGISTER_COMPONENT(ButtonEvents);

void ButtonEvents::Event::operator()() const {
    for (const Call& handler : handlers) handler();
    listeners();
}

void ButtonEvents::Describe(Fields& fields) {
    fields("type", type)("touchType", touchType)("ratioScale", ratioScale);
    fields("delta", delta)("btnStatic", btnStatic)("eventDown", eventDown.handlers);
    fields("eventMoved", eventMoved.handlers)("eventClick", eventClick.handlers);
}

void ButtonEvents::Start() {
    if (type == ButtonType::Animator) animator = node->Get<Animator>();
}

void ButtonEvents::OnButtonDown(Vec2 pos) {
    exit = false;
    start = pos;
    ActionDown();
}

void ButtonEvents::OnButton(const Ref<Node>& hit, Vec2 pos) {
    const bool hasStrayed = !btnStatic && Distance(pos, start) > delta;
    if (exit || (hit == node && !hasStrayed)) return;
    ActionExit();
    exit = true;
}

void ButtonEvents::OnButtonUp(const Ref<Node>&, Vec2) {
    if (!exit) ActionUp();
}

void ButtonEvents::ActionDown() {
    eventDown();
    ShowPressed(true);
}

void ButtonEvents::ActionExit() {
    ShowPressed(false);
    eventMoved();
}

void ButtonEvents::ActionUp() {
    eventClick();
    ActionExit();
}

void ButtonEvents::ShowPressed(bool isDown) {
    if (animator) animator->SetTrigger(isDown ? KeyDown : KeyUp);
    if (type != ButtonType::ScaleIn && type != ButtonType::ScaleOut) return;
    const bool shrinks = isDown == (type == ButtonType::ScaleIn);
    Rescale(shrinks ? ratioScale : 1 / ratioScale);
}

// The collider keeps its size in the world, or a press near the edge would cancel itself.
void ButtonEvents::Rescale(float factor) {
    node->SetLocalScale(node->LocalScale() * factor);
    if (const auto box = node->Get<BoxCollider>()) {
        box->SetSize(box->Size() / factor);
    } else if (const auto circle = node->Get<CircleCollider>()) {
        circle->SetRadius(circle->Radius() / factor);
    }
}
