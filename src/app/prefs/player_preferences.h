#pragma once

#include "platform/preferences.h"

/// The game's door to its saved state. Most values go through a `Saved` (data/save/saved.h).
namespace PlayerPreferences {

using platform::Preferences::GetFloat;
using platform::Preferences::GetInt;
using platform::Preferences::GetString;
using platform::Preferences::KeepGoodCopy;
using platform::Preferences::Save;
using platform::Preferences::SetFloat;
using platform::Preferences::SetInt;
using platform::Preferences::SetString;

/// Back to the state of a first launch.
void DeleteAll();

}  // namespace PlayerPreferences
