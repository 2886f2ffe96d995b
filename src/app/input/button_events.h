#pragma once

#include "engine/behaviour.h"

class Animator;

/// Which channel drives a button: the pointer, or any finger.
enum class TouchType { Single, Multiple };
/// How a button answers a press.
enum class ButtonType { None, ScaleIn, ScaleOut, Animator };

/// A button of the world, found by its collider. `pos` is in world units and `hit` is what lies
/// under the finger now.
class IButton {
public:
    virtual TouchType GetTouchType() const = 0;
    virtual void OnButtonDown(Vec2 pos) = 0;
    virtual void OnButton(const Ref<Node>& hit, Vec2 pos) = 0;
    virtual void OnButtonUp(const Ref<Node>& hit, Vec2 pos) = 0;

protected:
    ~IButton() = default;
};

/// A button with a box or circle collider. On a canvas use `Button` instead.
class ButtonEvents : public Component, public IButton {
public:
    /// The template's handlers, then the listeners added by code.
    struct Event {
        void operator()() const;

        std::vector<Call> handlers;
        Signal<> listeners;
    };

    void Describe(Fields& fields) override;
    void Start() override;

    TouchType GetTouchType() const override { return touchType; }
    void OnButtonDown(Vec2 pos) override;
    void OnButton(const Ref<Node>& hit, Vec2 pos) override;
    void OnButtonUp(const Ref<Node>& hit, Vec2 pos) override;

    Event eventDown;
    /// The press is over, cancelled or clicked.
    Event eventMoved;
    Event eventClick;

private:
    /// The animator's states for a press and for its end.
    static constexpr auto KeyDown = "IsDown";
    static constexpr auto KeyUp = "IsUp";

    void ActionDown();
    void ActionExit();
    void ActionUp();
    void ShowPressed(bool isDown);
    void Rescale(float factor);

    ButtonType type = ButtonType::None;
    TouchType touchType = TouchType::Single;
    float ratioScale = 0.85f;
    /// How far a tap may stray, in world units.
    float delta = 0.25f;
    /// Straying within the button does not cancel the press.
    bool btnStatic = true;

    Ref<Animator> animator;
    Vec2 start;
    bool exit = false;
};
