#include "app/language/language_manager.h"

#include "app/language/language_assets.h"
#include "engine/core/data_folder.h"

namespace language::LanguageManager {

std::string GetText(std::string_view key) {
    static const LanguageAssets english = LanguageAssets::Load(DataFolder(), Language::English);
    const std::string* text = english.GetText(key);
    return text && !text->empty() ? *text : std::string(key);
}

}  // namespace language::LanguageManager
