#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/language/language.h"
#include "engine/scene/signal.h"

namespace language::LanguageManager {

inline constexpr Language defaultLanguage = Language::English;

/// The stored language, or else the device's. Arabic reads as English: it lasts only until the
/// game is closed.
Language GetLanguage();
/// Shows the language's texts, tells the listeners, and only then stores the choice.
void SetLanguage(Language value);
/// Raised on every change of language. It is never destroyed, so that a listener may leave it
/// at any time.
inline Signal<>& onChangeLanguage = *new Signal<>;

/// The text of `key` in the current language, else in English, else the key itself.
std::string GetText(std::string_view key);
/// As `GetText`, of every key that starts with `prefix`, such as the names that code picks by a
/// number.
std::vector<std::string> GetTextsStartingWith(std::string_view prefix);

}  // namespace language::LanguageManager
