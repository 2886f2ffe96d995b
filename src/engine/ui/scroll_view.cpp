/*
 * Moves a content box behind its own box, by finger, wheel or code. The offset is not stored:
 * `Offset` reads it from where the content lies, and `MoveTo` shifts the content by the
 * difference. A drag places the content and keeps `velocity` up to date, while the wheel only
 * changes `velocity`. Once no finger drags, `LateUpdate` lets `Coast` spend that speed and draw
 * any overshoot back.
 */
#include "engine/ui/scroll_view.h"

#include "engine/scene/game_time.h"
#include "engine/ui/box.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// Shares are per frame; speeds are canvas pixels a second.
constexpr float coastingKept = 0.955f;
constexpr float overshootKept = 0.6f;
constexpr float springBack = 0.2f;
constexpr float velocityBlend = 0.4f;
constexpr float restingSpeed = 12;
constexpr float wheelSpeed = 650;
/// How far a finger can pull the content beyond its end.
constexpr float maxStretch = 320;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", content)("horizontal", horizontal)("thumb", thumb);
}

void ScrollView::OnLoaded() {
    if (!content) throw std::invalid_argument("a scroll view needs its content");
}

void ScrollView::LateUpdate() {
    if (!isDragged) Coast();
    if (thumb) ShowThumb();
}

void ScrollView::OnDisable() {
    isDragged = false;
    velocity = 0;
}

float ScrollView::NormalizedPosition() {
    const float share = InverseLerp(0, Range(), Offset());
    return horizontal ? share : 1 - share;
}

void ScrollView::SetNormalizedPosition(float value) {
    SetOffset(Lerp(0, Range(), horizontal ? value : 1 - value));
}

float ScrollView::Offset() {
    const Rect view = Box::Of(*node).Bounds();
    const Rect held = content->BoundsIn(*node);
    return horizontal ? view.min.x - held.min.x : held.max.y - view.max.y;
}

void ScrollView::SetOffset(float value) {
    // Left-over speed would carry the content away from the new place in the next `Coast`.
    Stop();
    MoveTo(Clamped(value));
}

float ScrollView::Range() {
    return std::max(std::abs(Along(content->BoundsIn(*node).Size())) - ViewLength(), 0.f);
}

void ScrollView::Reveal(Box& item) { SetOffset(CenteringOffset(item)); }

void ScrollView::OnPointerDownInside() {
    velocity = 0;
    touched();
}

// A drag across it is left to a view around it that scrolls that way.
bool ScrollView::TakesDrag(Vec2 direction) {
    const bool isSideways = std::abs(direction.x) > std::abs(direction.y);
    if (isSideways == horizontal) return !isDragged;
    const Ref<Node> parent = node->Parent();
    return !isDragged && !(parent && parent->GetInParents<ScrollView>());
}

void ScrollView::OnDragBegin(const PointerEvent& event) {
    Stop();
    isDragged = true;
    // With offset 100 and the finger at 50 the grip is 150. When the finger gets to 20, `OnDrag`
    // wants 150 - 20 = 130, so the content stays under it.
    grip = Offset() + FingerPlace(event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    // Disabling in the middle of a drag clears `isDragged`, and the rest of that drag is ignored.
    if (!isDragged) return;
    const float wanted = grip - FingerPlace(event);
    const float beyond = wanted - Clamped(wanted);
    // The pull beyond an end weakens as it grows: 160 pixels too far show as 320 * 160 / 800 = 64,
    // and 640 as 160. It nears `maxStretch` without reaching it.
    const float offset =
        wanted - beyond + maxStretch * beyond / (std::abs(beyond) + 2 * maxStretch);
    const float step = offset - Offset();
    // A finger that rests before it lifts lets the speed fade, by 0.4 of it a frame, so there is
    // little fling left.
    velocity = Lerp(velocity, step / Time::realDelta, velocityBlend);
    MoveTo(offset);
    if (std::abs(step) > 0.01f) scrolled();
}

bool ScrollView::OnWheel(float notches) {
    // Content that fits leaves the wheel to a handler further up.
    if (Range() == 0) return false;
    // A positive notch lowers the offset, so equal signs mean a turn against the movement. At
    // speed 300, one notch gives -650 at once, not -350.
    if (velocity * notches > 0) velocity = 0;
    velocity -= notches * wheelSpeed;
    return true;
}

void ScrollView::Coast() {
    const float offset = Offset();
    const float beyond = offset - Clamped(offset);
    if (velocity == 0 && std::abs(beyond) < 0.01f) return;

    velocity *= beyond == 0 ? coastingKept : overshootKept;
    if (std::abs(velocity) < restingSpeed) velocity = 0;
    // An overshoot of 50 shrinks by 10 in a frame. Under one pixel it goes whole, or it would
    // dwindle on and on.
    const float pull = std::abs(beyond) < 1 ? beyond : beyond * springBack;
    MoveTo(offset + velocity * Time::realDelta - pull);
    scrolled();
}

float ScrollView::CenteringOffset(Box& item) {
    return Offset() + Along(item.BoundsIn(*node).Center() - Box::Of(*node).Bounds().Center());
}

void ScrollView::MoveTo(float offset) {
    const float step = offset - Offset();
    Node& moved = *content->node;
    moved.SetLocalPosition(moved.LocalPosition() + (horizontal ? Vec2{-step, 0} : Vec2{0, step}));
}

float ScrollView::ViewLength() { return std::abs(Along(Box::Of(*node).Size())); }

float ScrollView::FingerPlace(const PointerEvent& event) const {
    return Along(node->ToWorld().Inverse().Point(event.position));
}

void ScrollView::ShowThumb() {
    const float range = Range();
    thumb->node->SetActive(range > 0);
    if (range == 0) return;
    const float whole = range + ViewLength();
    const float from = Clamp01(Offset() / whole);
    const float to = Clamp01((Offset() + ViewLength()) / whole);
    // With range 300, view 100 and offset 100 the thumb spans 0.25 to 0.5. Anchors count upwards,
    // so in an upright view that becomes 0.5 to 0.75.
    thumb->SetAnchor(horizontal ? BoxAnchor{{from, 0}, {to, 1}}
                                : BoxAnchor{{0, 1 - to}, {1, 1 - from}});
}
