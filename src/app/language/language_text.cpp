#include "app/language/language_text.h"

#include "app/language/language_manager.h"
#include "engine/core/log.h"
#include "engine/text/label.h"
#include "engine/text/rich_text.h"

REGISTER_COMPONENT(LanguageText);

void LanguageText::Describe(Fields& fields) {
    fields("key", key)("toUpper", toUpper)("label", label);
}

// On waking, so that a board is never drawn for a frame without its words.
void LanguageText::Wake() {
    language::LanguageManager::onChangeLanguage.Add(this, &LanguageText::SetText);
    SetText();
}

void LanguageText::SetKey(std::string newKey) {
    key = std::move(newKey);
    SetText();
}

void LanguageText::SetText() {
    // A shared template leaves the key to its users, some of whom fill the label from code.
    if (key.empty()) return;
    if (!label) label = node->Get<Label>();
    if (!label) return Log::Warning("MISSING:{}", key);

    label->SetText(Text());
}

std::string LanguageText::Text() const {
    if (key.empty()) return {};
    const std::string text = language::LanguageManager::GetText(key);
    return toUpper ? RichText::ToUpper(text) : text;
}

const Label* LanguageText::Target() const { return label ? label.Get() : node->Get<Label>().Get(); }
