#pragma once

#include <string>

#include "engine/behaviour.h"
#include "engine/ui/pointer_handler.h"

class Label;

/// A box to type in. A tap begins the editing; Enter, Escape or a press elsewhere ends it.
class TextInput : public Component, public PointerHandler {
public:
    /// The keyboard is taken: letters must not act as short cuts.
    static bool IsAnyEditing() { return bool(editing); }

    void Describe(Fields& fields) override;
    void OnEnable() override { Show(); }
    void Update() override;
    void OnDisable() override { EndEdit(); }
    void OnPointerDown(const PointerEvent& event) override;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    bool IsEditing() const { return editing == this; }
    void BeginEdit();
    void EndEdit();

    Signal<> editEnded;

private:
    void ReadKeys();
    void Insert(std::string_view typed);
    void Erase(int character);
    void MoveCaret(int character);
    void MoveCaretNear(Vec2 pointInLabel);
    void Show();

    static inline Ref<TextInput> editing;

    Ref<Label> label;
    Ref<Node> placeholder;  // shown while there is no text
    int limit = 24;         // characters
    bool multiline = false;
    Call onEndEdit;

    std::string text;
    int caret = 0;
    float caretMovedAt = 0;
    int64_t beganInFrame = 0;
};
