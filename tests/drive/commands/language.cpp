/*
 * Switches the game's language by its number, from 0 to one below the count.
 */
#include "app/language/language_manager.h"
#include "drive/driver.h"

DRIVER_COMMAND(language) {
    const int number = command.Int(0);
    if (number < 0 || number >= language::languageCount) drive::Fail("there is no such language");
    language::LanguageManager::SetLanguage(static_cast<language::Language>(number));
}
