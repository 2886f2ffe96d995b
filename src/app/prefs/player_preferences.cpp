#include "app/prefs/player_preferences.h"

void PlayerPreferences::DeleteAll() { platform::Preferences::DeleteAll(); }
