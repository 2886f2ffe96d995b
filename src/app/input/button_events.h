#pragma once

#include "app/input/i_button.h"
#include "app/util/callbacks.h"
#include "engine/behaviour.h"

class Animator;

/// How a button of the world answers a press.
enum class ButtonType { None, ScaleIn, ScaleOut, Animator };

/// A button of the world. A press raises `eventDown`; sliding off it, or with `btnStatic` off
/// moving more than `delta` from where it began, cancels the press and raises `eventMoved`; a
/// release that was not cancelled raises `eventClick`, then `eventMoved`. The release's place is
/// not looked at.
class ButtonEvents : public Component, public IButton {
public:
    /// The animation state of a pressed button, and that of one let go.
    static constexpr std::string_view KeyDown = "IsDown";
    static constexpr std::string_view KeyUp = "IsUp";

    void Describe(Fields& fields) override;
    void Start() override;

    TouchType GetTouchType() const override { return touchType; }
    void OnButtonDown(Vec2 pos) override;
    void OnButton(const Ref<Node>& hit, Vec2 pos) override;
    void OnButtonUp(const Ref<Node>& hit, Vec2 pos) override;

    Callbacks eventDown;
    Callbacks eventMoved;
    Callbacks eventClick;

protected:
    virtual void ActionDown();
    virtual void ActionMove() {}
    virtual void ActionMoved() {}
    virtual void ActionExit();
    virtual void ActionUp();

private:
    /// Scales the node by `factor` and its collider by the inverse, so that the collider keeps its
    /// size in the world.
    void Press(float factor);
    /// The factor by which a press scales the node; 1 for none.
    float PressFactor() const;

    ButtonType type = ButtonType::None;
    TouchType touchType = TouchType::Single;
    float ratioScale = 0.85f;
    /// How far, in units, a tap may wander.
    float delta = 0.25f;
    /// Wandering farther than `delta` does not cancel.
    bool btnStatic = true;
    Ref<Animator> animator;

    Vec2 start;
    bool exit = false;
    bool moved = false;
};
