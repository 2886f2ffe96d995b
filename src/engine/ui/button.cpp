/*
 * Turns presses, taps and a key into clicks, and animates how deep the button sits. SetSunk
 * records the depth and time of each change, and Depth works out the present depth from them, so
 * nothing is stepped per frame. GroupShade and GroupWarp read that depth to darken and shrink the
 * picture. A key press goes through the same OnPointerDown and Click as a finger.
 */
#include "engine/ui/button.h"

#include "engine/input/input.h"
#include "engine/text/text_input.h"
#include "engine/ui/box.h"
#include "engine/ui/hits.h"

REGISTER_COMPONENT(Button);

namespace {

constexpr float sinkSeconds = 0.05f;
constexpr float riseSeconds = 0.14f;
constexpr float sunkBrightness = 0.86f;
constexpr Color greyTint = Color::Rgb(0x94a0c0);

Watch lastPressed;

}  // namespace

Signal<Button&>& Button::AnyPressed() {
    static auto& signal = *new Signal<Button&>;
    return signal;
}

Signal<Button&>& Button::AnyClicked() {
    static auto& signal = *new Signal<Button&>;
    return signal;
}

// The cast holds because only OnPointerDown stores an object in lastPressed, and it stores a
// Button.
Ref<Button> Button::LastPressed() { return static_cast<Button*>(lastPressed.Get()); }

void Button::ForgetLastPressed() { lastPressed = {}; }

void Button::Describe(Fields& fields) {
    fields("onClick", onClick)("interactable", interactable)("key", key);
    fields("give", give)("reach", reach)("greys", greys)("silent", silent);
}

void Button::Wake() { Box::Of(*node); }

void Button::Update() {
    // The search for a reachable point comes last, so it runs only when the key was pressed.
    if (!Input::WasPressed(key) || !interactable || !Hits::PointReaching(*node)) return;
    if (TextInput::IsAnyEditing()) return;
    OnPointerDown({});
    // A key has no release to wait for: the button starts at full depth and rises over
    // riseSeconds.
    isSunk = false;
    depthAtChange = 1;
    Click();
}

void Button::OnDisable() {
    // Both are reset, so that Depth is 0 when the button is shown again.
    isSunk = false;
    depthAtChange = 0;
}

void Button::Click() {
    if (!IsLive() || !interactable) return;
    AnyClicked()(*this);
    OnClicked();
    onClick();
    clicked();
}

void Button::OnPointerDown(const PointerEvent&) {
    if (!interactable) return;
    lastPressed = this;
    SetSunk(true);
    AnyPressed()(*this);
}

void Button::SetSunk(bool value) {
    // A button that is not interactable cannot sink, but one already sunk can still rise.
    if (isSunk == (value && interactable)) return;
    // The quickest tap still shows: it rises from the bottom.
    depthAtChange = isSunk ? 1 : Depth();
    changedAt = Time::PreciseRealNow();
    isSunk = !isSunk;
}

float Button::Depth() const {
    if (give == 0) return 0;
    const auto elapsed = static_cast<float>(Time::PreciseRealNow() - changedAt);
    return isSunk ? Lerp(depthAtChange, 1, elapsed / sinkSeconds)
                  : Lerp(depthAtChange, 0, elapsed / riseSeconds);
}

Shade Button::GroupShade() const {
    if (!interactable && greys) return {.tint = greyTint, .grey = 1};
    const float light = Lerp(1, sunkBrightness, Depth());
    return {.tint = {light, light, light, 1}};
}

// Only the picture shrinks: hits, layouts and clips that drive the node's scale are left alone.
std::optional<Affine> Button::GroupWarp() const {
    const float zoom = 1 - give * Depth();
    if (zoom == 1) return std::nullopt;
    // The offset keeps the box's middle in place: zoom * c + c * (1 - zoom) = c. Fully sunk with a
    // give of 0.06, zoom is 0.94.
    return Affine{{zoom, 0}, {0, zoom}, Box::Of(*node).Bounds().Center() * (1 - zoom)};
}
