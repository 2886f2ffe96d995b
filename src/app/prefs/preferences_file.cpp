/*
 * Moves the static dictionary to and from disk as enciphered JSON, with the pass phrase from the
 * platform settings used both ways.
 */
#include "app/prefs/preferences_file.h"

#include "engine/behaviour.h"
#include "engine/core/log.h"
#include "platform/build_settings.h"
#include "platform/cipher.h"
#include "platform/storage/files.h"

REGISTER_COMPONENT(PreferencesFile);

namespace {

constexpr const char* fileName = "Prefs";

}  // namespace

void PreferencesFile::Clear() {
    dictionary.clear();
    // Written at once, so that the old values cannot come back with the next load.
    SaveToDisk();
}

void PreferencesFile::LoadFromDisk() {
    const std::optional<std::string> bytes = platform::Files::Read(fileName);
    // A missing file empties the dictionary, whereas a runtime_error while deciphering or parsing
    // leaves it as it was.
    if (!bytes) return dictionary.clear();
    try {
        const std::string json = platform::EncryptStringSample::CryptoScript::Decrypt(
            *bytes, platform::Settings().passPhrase);
        dictionary = JsonParse::FromJson<Dictionary>(json);
    } catch (const std::runtime_error& error) {
        Log::Warning("The file {} cannot be read: {}", fileName, error.what());
    }
}

void PreferencesFile::SaveToDisk() {
    const std::string json = JsonParse::ToJson(dictionary);
    platform::Files::Write(fileName, platform::EncryptStringSample::CryptoScript::Encrypt(
                                         json, platform::Settings().passPhrase));
}
