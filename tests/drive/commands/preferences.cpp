/*
 * Lets a script write, read and list the platform's stored preferences. The script names the type
 * of each value it writes, and values come back in the answer as JSON of the type they hold.
 */
#include "platform/preferences.h"
#include "platform/platform.h"

#include "drive/driver.h"

namespace {

drive::Json ToJson(const platform::Preferences::Value& value) {
    return std::visit([](const auto& held) { return drive::Json(held); }, value);
}

}  // namespace

// The value is converted before anything is stored, so `set KEY int 0.5` fails in Int and leaves
// the preference alone.
DRIVER_COMMAND(set) {
    const std::string& key = command.Text(0);
    const std::string& type = command.Text(1);
    if (type == "int") return platform::Preferences::SetInt(key, command.Int(2));
    if (type == "float") return platform::Preferences::SetFloat(key, command.Float(2));
    if (type == "text") return platform::Preferences::SetString(key, command.Text(2));
    drive::Fail("the type must be int, float or text");
}

DRIVER_COMMAND(get) {
    const auto* value = platform::Preferences::Find(command.Text(0));
    // A key that is not found answers null, which a script can tell from a stored 0.
    command.answer["value"] = value ? ToJson(*value) : nullptr;
}

DRIVER_COMMAND(prefs) {
    auto& all = command.answer["prefs"] = drive::Json::object();
    for (const auto& [key, value] : platform::Preferences::All()) all[key] = ToJson(value);
}

// Writes nothing itself: a test that kills the game knows then what the save on disk holds.
DRIVER_COMMAND(saved) { platform::WaitForSave(); }
