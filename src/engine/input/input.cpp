/*
 * Turns raw reports into a picture of the input that holds still for a whole frame. `RawInput`
 * only queues small functions; `Input::BeginFrame` clears what lasted one frame and then applies
 * them in order. One that would hide an earlier change answers false and waits at the front of the
 * queue for the next frame. The getters read the resulting state and change nothing.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <bitset>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "engine/input/raw_input.h"

namespace {

using KeySet = std::bitset<static_cast<size_t>(Key::Count)>;
/// Applies one raw event, or answers false when it has to wait for the next frame.
using Event = std::function<bool()>;

std::deque<Event> queued;
std::vector<Finger> fingers;
std::optional<int> pointerId;
Vec2 pointerPosition;
KeySet held;
KeySet pressed;
KeySet typed;
std::string typedText;
float wheel = 0;

size_t Bit(Key key) { return static_cast<size_t>(key); }

Finger* Find(int id) {
    const auto found = std::ranges::find(fingers, id, &Finger::id);
    return found == fingers.end() ? nullptr : &*found;
}

const Finger* Pointer() { return pointerId ? Find(*pointerId) : nullptr; }

bool IsPointerHeld() { return Pointer() && !Pointer()->IsLifted(); }

bool PutDown(int id, Vec2 position) {
    // A finger that was just lifted stays listed for this frame, so its next press waits. A second
    // press of one that is still down is dropped.
    if (const Finger* known = Find(id)) return !known->IsLifted();
    // Only a finger on an empty screen becomes the pointer. If fingers 1 and 2 are down and 1
    // goes, 2 does not take over.
    if (fingers.empty()) pointerId = id;
    fingers.push_back({id, FingerPhase::Began, position});
    return true;
}

bool Move(int id, Vec2 position) {
    Finger* finger = Find(id);
    if (!finger) {
        if (fingers.empty()) pointerPosition = position;
        return true;
    }
    // Comes before the check below, so that a move to the same place never holds up the queue.
    if (finger->position == position) return true;
    // A press and a release are seen where they happened.
    if (finger->phase == FingerPhase::Began || finger->IsLifted()) return false;
    finger->position = position;
    finger->phase = FingerPhase::Moved;
    return true;
}

bool Lift(int id) {
    Finger* finger = Find(id);
    if (!finger || finger->IsLifted()) return true;
    // The press has to be seen for one frame before the finger can end.
    if (finger->phase == FingerPhase::Began) return false;
    finger->phase = FingerPhase::Ended;
    return true;
}

bool Press(Key key) {
    // One press or repeat of a key per frame; the next waits. With down, down and up queued
    // together, the first frame sets `pressed` and `typed`, and the second sets `typed` alone and
    // then lets the key go.
    if (typed[Bit(key)]) return false;
    if (!held[Bit(key)]) pressed.set(Bit(key));
    held.set(Bit(key));
    typed.set(Bit(key));
    return true;
}

bool Release(Key key) {
    // Waits only after a real press. A repeat leaves `pressed` unset, so a release may follow it
    // in the same frame.
    if (pressed[Bit(key)]) return false;
    held.reset(Bit(key));
    return true;
}

void ForgetLastFrame() {
    // Lifted fingers go before the others turn `Still`, since that phase would hide that they were
    // lifted.
    std::erase_if(fingers, std::mem_fn(&Finger::IsLifted));
    for (Finger& finger : fingers) finger.phase = FingerPhase::Still;
    if (!Pointer()) pointerId.reset();
    pressed.reset();
    typed.reset();
    typedText.clear();
    wheel = 0;
}

/// The stand-in touches for one frame, and only beside a held finger, so that it can never be
/// taken for the first one.
void TouchWithStandIn() {
    Lift(Finger::standInId);
    if (pressed[Bit(Key::Space)] && IsPointerHeld()) PutDown(Finger::standInId, pointerPosition);
}

}  // namespace

void Input::BeginFrame() {
    // The loop stops at the first event that has to wait, and nothing overtakes it, not even
    // another finger or key. Down, up and down again of one finger thus take three frames.
    ForgetLastFrame();
    while (!queued.empty() && queued.front()()) queued.pop_front();
    // When the pointer's finger has gone, the position stays where it last was until a hover or a
    // new pointer moves it.
    if (const Finger* pointer = Pointer()) pointerPosition = pointer->position;
    TouchWithStandIn();
}

// The span, like the pointer from `FindFinger`, looks into `fingers` and is good only until the
// next `BeginFrame`.
std::span<const Finger> Input::Fingers() { return fingers; }
const Finger* Input::FindFinger(int id) { return Find(id); }
Vec2 Input::PointerPosition() { return pointerPosition; }
bool Input::PointerPressed() { return Pointer() && Pointer()->phase == FingerPhase::Began; }
bool Input::PointerHeld() { return IsPointerHeld(); }
bool Input::WasPressed(Key key) { return key != Key::None && pressed[Bit(key)]; }
bool Input::WasTyped(Key key) { return key != Key::None && typed[Bit(key)]; }
bool Input::IsHeld(Key key) { return key != Key::None && held[Bit(key)]; }
const std::string& Input::TypedText() { return typedText; }
float Input::Wheel() { return wheel; }

void RawInput::FingerDown(int id, Vec2 position) {
    queued.push_back([=] { return PutDown(id, position); });
}

void RawInput::FingerMove(int id, Vec2 position) {
    queued.push_back([=] { return Move(id, position); });
}

void RawInput::FingerUp(int id) {
    queued.push_back([=] { return Lift(id); });
}

void RawInput::KeyDown(Key key) {
    queued.push_back([=] { return Press(key); });
}

void RawInput::KeyUp(Key key) {
    queued.push_back([=] { return Release(key); });
}

void RawInput::Type(std::string text) {
    queued.push_back([text = std::move(text)] {
        typedText += text;
        return true;
    });
}

void RawInput::Wheel(float notches) {
    queued.push_back([=] {
        wheel += notches;
        return true;
    });
}

void RawInput::ReleaseAll() {
    // Queued like the rest, so it acts after all that was reported before it.
    queued.push_back([] {
        for (Finger& finger : fingers) finger.phase = FingerPhase::Cancelled;
        held.reset();
        return true;
    });
}
