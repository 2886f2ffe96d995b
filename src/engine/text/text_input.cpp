/*
 * Turns key presses and pointer taps into edits of a UTF-8 string and shows the result in a label.
 * One static reference names the box being edited, so at most one takes keys at a time. Update
 * feeds keys through ReadKeys to Insert, Erase and the caret moves. The caret counts characters,
 * and the Utf8 functions turn it into byte offsets.
 */
#include "engine/text/text_input.h"

#include "engine/input/input.h"
#include "engine/text/label.h"
#include "engine/text/utf8.h"

REGISTER_COMPONENT(TextInput);

namespace {

constexpr float blinkSeconds = 1;

}  // namespace

void TextInput::Describe(Fields& fields) {
    fields("label", label)("placeholder", placeholder)("limit", limit)("multiline", multiline);
    fields("onEndEdit", onEndEdit);
}

void TextInput::Update() {
    if (!IsEditing()) return;
    ReadKeys();
    // The press that opens the box may be seen here in the same frame, and must not close it
    // again.
    const bool pressedElsewhere = Input::PointerPressed() && beganInFrame != Time::Frame();
    const bool isConfirmed = !multiline && Input::WasPressed(Key::Enter);
    if (pressedElsewhere || isConfirmed || Input::WasPressed(Key::Escape)) return EndEdit();

    const bool isLit = Repeat(Time::RealNow() - caretMovedAt, blinkSeconds) < blinkSeconds / 2;
    label->caret = isLit ? std::optional(caret) : std::nullopt;
}

void TextInput::OnPointerDown(const PointerEvent& event) {
    BeginEdit();
    MoveCaretNear(label->node->ToWorld().Inverse().Point(event.position));
}

void TextInput::SetText(std::string_view value) {
    // The value may be a view of this very text, which the clearing would wipe before it is
    // inserted.
    const std::string replacement(value);
    text.clear();
    caret = 0;
    Insert(replacement);
}

void TextInput::BeginEdit() {
    if (editing && !IsEditing()) editing->EndEdit();
    editing = this;
    beganInFrame = Time::Frame();
    // Clamps to the end of the text, since Insert keeps the text within the limit.
    MoveCaret(limit);
}

void TextInput::EndEdit() {
    if (!IsEditing()) return;
    // Cleared before the callbacks run, so a handler that calls EndEdit returns at once and one
    // that begins another edit is not undone.
    editing = {};
    label->caret.reset();
    onEndEdit();
    editEnded();
}

void TextInput::ReadKeys() {
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    if (Input::WasTyped(Key::Enter)) Insert("\n");
    if (Input::WasTyped(Key::Backspace) && caret > 0) Erase(caret - 1);
    if (Input::WasTyped(Key::Delete)) Erase(caret);
    if (Input::WasTyped(Key::Left)) MoveCaret(caret - 1);
    if (Input::WasTyped(Key::Right)) MoveCaret(caret + 1);
    if (Input::WasTyped(Key::Home)) MoveCaret(0);
    if (Input::WasTyped(Key::End)) MoveCaret(limit);
    if (const int up = Input::WasTyped(Key::Up) - Input::WasTyped(Key::Down)) {
        const Rect bar = label->CaretBounds(caret);
        MoveCaretNear(bar.Center() + Vec2{0, up * bar.Size().y});
    }
}

void TextInput::Insert(std::string_view typed) {
    std::string clean = Utf8::MakeValid(typed);
    std::erase_if(clean,
                  [&](unsigned char byte) { return byte == '\n' ? !multiline : byte < ' '; });
    // With a limit of 24 and 20 characters present, 4 more fit and the rest is dropped.
    const std::string_view fitting = Utf8::Prefix(clean, limit - Utf8::Length(text));
    text.insert(Utf8::Prefix(text, caret).size(), fitting);
    MoveCaret(caret + Utf8::Length(fitting));
    Show();
}

void TextInput::Erase(int character) {
    text.erase(Utf8::Prefix(text, character).size(), Utf8::At(text, character).size());
    // Clamped against the shortened text, so it has to follow the erasing.
    MoveCaret(character);
    Show();
}

void TextInput::MoveCaret(int character) {
    caret = Clamp(character, 0, Utf8::Length(text));
    caretMovedAt = Time::RealNow();
}

void TextInput::MoveCaretNear(Vec2 pointInLabel) {
    // The nearest line first, then the nearest place in it.
    const auto distance = [&](int character) {
        const Vec2 offset = label->CaretBounds(character).Center() - pointInLabel;
        return std::pair(std::abs(offset.y), std::abs(offset.x));
    };
    int nearest = 0;
    for (int character = Utf8::Length(text); character > 0; --character) {
        if (distance(character) < distance(nearest)) nearest = character;
    }
    MoveCaret(nearest);
}

void TextInput::Show() {
    label->SetRich(false);
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
}
