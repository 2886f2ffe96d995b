#pragma once

#include <string>
#include <string_view>

#include "app/language/language.h"

namespace language::LanguageManager {

/// The text of `key` in the current language, else in English, else the key itself.
std::string GetText(std::string_view key);

}  // namespace language::LanguageManager
