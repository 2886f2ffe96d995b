#pragma once

#include <string>

#include "engine/behaviour.h"

class Label;

/// Keeps a label filled with the text of a key, in whatever language is chosen:
///
///     Title: {Label: {size: 56}, LanguageText: {key: txt_settings, toUpper: true}}
class LanguageText : public Component {
public:
    void Describe(Fields& fields) override;
    void Wake() override;

    const std::string& Key() const { return key; }
    void SetKey(std::string newKey);
    void SetText();
    /// What it fills its label with, in the current language; empty without a key.
    std::string Text() const;
    /// The label it fills, found before it wakes too.
    const Label* Target() const;

private:
    std::string key;
    bool toUpper = false;
    Ref<Label> label;  // if none is named, the one on this node
};
