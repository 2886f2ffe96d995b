// Loads whatever a data folder may hold, reads it the way the game does on its way to the menu, and
// then plays it: the launch, every board and a run. Nothing may crash, log an error, come to a dead
// end, or leave a currency below zero that the save did not hold.
//
// The first byte chooses what the rest is:
//   0  the Prefs file as it lies on disk
//   1  the text that the Prefs file enciphers, so that the dictionary behind the cipher is reached
//   2  saved values, a line each: `i KEY 12`, `f KEY 1.5` or `s KEY any text`

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/my_library.h"
#include "app/prefs/preferences_file.h"
#include "data/balance/rewards/data_balance_progress_path.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_resources.h"
#include "data/save/data_save_shop.h"
#include "platform/build_settings.h"
#include "platform/cipher.h"
#include "platform/storage/files.h"
#include "whole_game.h"

namespace {

using platform::Preferences::Value;

/// What the player pays with.
constexpr std::array currencies{DataSaveResources::Ruby, DataSaveResources::Gold,
                                DataSaveResources::ArenaMedal, DataSaveShop::Key0,
                                DataSaveShop::Key1};

void LoadPrefsFile(std::string_view bytes) {
    static PreferencesFile component;  // outside any scene, which would free it
    platform::Files::Write("Prefs", bytes);
    component.Wake();
    PreferencesFile::GetValue<int>("best");
    PreferencesFile::GetValue<std::string>("name");
    PreferencesFile::GetValue<std::vector<int>>("list");
}

Value ReadValue(char type, std::string_view text) {
    if (type == 'i') {
        int number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }
    if (type == 'f') {
        float number = 0;
        std::from_chars(text.data(), text.data() + text.size(), number);
        return number;
    }
    return std::string(text);
}

/// Each key as every kind of value that the game keeps in a text.
void ReadAsAnything(const std::string& key) {
    Saved<int>{key}();
    Saved<float>{key}();
    Saved<Inverted>{key}();
    Saved<platform::DateTime>{key}();
    MyLibrary::GetTotalSecondsTravelTime(key);
    MyLibrary::IsNewDayLocalTime(key);
    JsonParse::TryFromJson<Equipment>(Saved<std::string>{key}());
}

void LoadSavedValues(std::string_view lines) {
    std::vector<std::string> keys;
    while (!lines.empty()) {
        const std::string_view line = lines.substr(0, lines.find('\n'));
        lines.remove_prefix(std::min(lines.size(), line.size() + 1));
        const size_t space = line.find(' ', 2);
        if (line.size() < 3 || line[1] != ' ' || space == line.npos) continue;
        const std::string key(line.substr(2, space - 2));
        platform::Preferences::Set(key, ReadValue(line[0], line.substr(space + 1)));
        keys.push_back(key);
    }
    for (const std::string& key : keys) ReadAsAnything(key);
}

/// What the menu does with the save before the player sees it.
void OpenTheMenu() {
    DataBalanceProgressPath::MigrateReorderedEquipmentNodes();
    DataSaveEquipments::MigrateFreeMainGuns();
    DataSaveEquipments::ResetStatic();
    DataSaveEquipments::CheckInit();
    for (const auto& [id, item] : DataSaveEquipments::DefaultDatas()) {
        DataSaveEquipments::GetEquipmentData(id);
        DataSaveEquipments::IsOwned(id);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    WholeGame::FailOnLoggedErrors();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::string_view rest(reinterpret_cast<const char*>(data + 1), size - 1);
    platform::Preferences::DeleteAll();
    switch (data[0] % 3) {
        case 0: LoadPrefsFile(rest); break;
        case 1:
            LoadPrefsFile(platform::EncryptStringSample::CryptoScript::Encrypt(
                rest, platform::Settings().passPhrase));
            break;
        case 2: LoadSavedValues(rest); break;
    }
    std::array<int, currencies.size()> held{};
    for (size_t i = 0; i < currencies.size(); ++i) held[i] = currencies[i]();
    OpenTheMenu();
    for (size_t i = 0; i < currencies.size(); ++i) {
        const int now = currencies[i]();
        if (now < 0 && now != held[i]) {
            WholeGame::Fail(std::string(currencies[i].key) + " fell below zero");
        }
    }
    WholeGame::Play(data[size - 1]);
    return 0;
}
