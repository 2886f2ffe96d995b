#include "app/language/language_manager.h"
#include "drive/driver.h"
#include "engine/scene/scenes.h"
#include "engine/text/label.h"

DRIVER_COMMAND(language) {
    const int number = command.Int(0);
    if (number < 0 || number >= language::languageCount) drive::Fail("there is no such language");
    language::LanguageManager::SetLanguage(static_cast<language::Language>(number));
}

DRIVER_COMMAND(fits) {
    std::string overflowing;
    for (const auto& label : Scenes::FindAll<Label>()) {
        if (!label->IsLive() || !label->Overflows()) continue;
        overflowing += " " + label->node->Path() + " (" + label->Words() + ")";
    }
    if (!overflowing.empty()) drive::Fail("no room in" + overflowing);
}
