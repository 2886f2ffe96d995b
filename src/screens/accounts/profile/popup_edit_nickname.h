#pragma once

#include "ui/frame/popup.h"

class TextInput;

class PopupEditNickname : public Popup {
public:
    void Describe(Fields& fields) override;
    void Setup(std::function<void()> onSave);

private:
    /// Stays open while the name is too short.
    void OnSave();

    Ref<TextInput> input;
    std::function<void()> onSave;
};
