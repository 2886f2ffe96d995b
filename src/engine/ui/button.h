#pragma once

#include "engine/input/key.h"
#include "engine/render/drawable.h"
#include "engine/ui/pointer_handler.h"

/// Clicks when its box, or an image inside it, is tapped. It gives under the finger, and is drawn
/// grey while it is not interactable.
class Button : public Component, public PointerHandler, public DrawGroup {
public:
    /// For every button, before its own handlers: for click sounds and analytics.
    static Signal<Button&>& AnyPressed();
    static Signal<Button&>& AnyClicked();
    /// The button that was pressed last; empty once a press has gone to something else.
    static Ref<Button> LastPressed();
    static void ForgetLastPressed();

    void Describe(Fields& fields) override;
    void Wake() override;
    void Update() override;
    void OnDisable() override;

    /// What a tap does. Nothing while the button is hidden, disabled or not interactable.
    void Click();

    /// The template's handler. It runs before the listeners.
    Call onClick;
    /// Listeners added by code. Clones do not get them.
    Signal<> clicked;
    bool interactable = true;
    /// Tells the game's click sound to stay silent.
    bool silent = false;

    void OnPointerDown(const PointerEvent&) override;
    void OnPointerHeld(const PointerEvent& event) override { SetSunk(event.isOver); }
    void OnPointerUp(const PointerEvent&) override { SetSunk(false); }
    void OnTap() override { Click(); }
    float Reach() const override { return reach; }

    Shade GroupShade() const override;
    std::optional<Affine> GroupWarp() const override;

protected:
    virtual void OnClicked() {}

private:
    void SetSunk(bool value);
    float Depth() const;

    /// Taps the button, if a finger could.
    Key key = Key::None;
    /// The share of its size that it loses when pressed; 0 for a backdrop.
    float give = 0.06f;
    float reach = 0;
    /// Whether it looks grey while it is not interactable.
    bool greys = true;

    bool isSunk = false;
    float depthAtChange = 0;
    double changedAt = 0;
};
