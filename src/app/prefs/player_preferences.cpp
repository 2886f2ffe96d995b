/*
 * Wipes both the platform's preferences store and the separate enciphered dictionary.
 */
#include "app/prefs/player_preferences.h"

#include "app/prefs/preferences_file.h"

void PlayerPreferences::DeleteAll() {
    platform::Preferences::DeleteAll();
    PreferencesFile::Clear();
}
