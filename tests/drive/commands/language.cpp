#include "app/language/language_manager.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"

DRIVER_COMMAND(language) {
    const int number = command.Int(0);
    if (number < 0 || number >= language::languageCount) drive::Fail("there is no such language");
    language::LanguageManager::SetLanguage(static_cast<language::Language>(number));
}

// A text key on screen is a text that no language has.
DRIVER_COMMAND(fits) {
    std::string overflowing, untranslated;
    for (const auto& label : Scenes::FindAll<Label>()) {
        if (!label->IsLive()) continue;
        const std::string where = " " + label->node->Path() + " (" + label->Words() + ")";
        if (label->Overflows()) overflowing += where;
        if (label->Text().find("txt_") != std::string::npos) untranslated += where;
    }
    if (!untranslated.empty()) drive::Fail("a key shown in" + untranslated);
    if (!overflowing.empty()) drive::Fail("no room in" + overflowing);
}
