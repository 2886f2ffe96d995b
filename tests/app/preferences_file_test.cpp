/*
 * Checks that building a PreferencesFile loads the stored values, that pausing writes them, and
 * that a bad file leaves the values in memory alone.
 */
#include "app/prefs/preferences_file.h"

#include "app/prefs/player_preferences.h"
#include "platform/build_settings.h"
#include "platform/cipher.h"
#include "platform/storage/files.h"
#include "support/scene_test.h"

using PreferencesFileTest = SceneTest;

TEST_F(PreferencesFileTest, KeepsValuesUntilEverythingIsDeleted) {
    const auto file = Build("PreferencesFile: {}")->Get<PreferencesFile>();
    PreferencesFile::SetValue("best", 12);
    file->OnPause(true);
    // Set after the pause wrote 12, so 99 is not in the file; building another PreferencesFile
    // reads 12 back over it.
    PreferencesFile::SetValue("best", 99);
    Build("PreferencesFile: {}");
    EXPECT_EQ(PreferencesFile::GetValue("best", 7), 12);

    PlayerPreferences::DeleteAll();
    EXPECT_EQ(PreferencesFile::GetValue("best", 7), 7);
    EXPECT_EQ(platform::Files::Read("Prefs")->size(), 128u);
}

TEST_F(PreferencesFileTest, ADamagedFileIsPassedOver) {
    PreferencesFile::SetValue("best", 12);
    // An empty file, bytes that are not Base64, text encrypted under another key, and cut-off JSON
    // under the right key: a failure at any of these stages must leave 12 in place.
    for (const std::string& bytes :
         {std::string(), std::string("\xff not Base64"),
          platform::EncryptStringSample::CryptoScript::Encrypt("{}", "no.key"),
          platform::EncryptStringSample::CryptoScript::Encrypt("[1",
                                                               platform::Settings().passPhrase)}) {
        platform::Files::Write("Prefs", bytes);
        Build("PreferencesFile: {}");
        EXPECT_NE(TakeLog().find("Prefs cannot be read"), std::string::npos);
        EXPECT_EQ(PreferencesFile::GetValue<int>("best"), 12);
    }
}
