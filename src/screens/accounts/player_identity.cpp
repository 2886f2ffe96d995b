/*
 * Fills in the player's missing name and the country in the saved profile, and formats the name
 * and id for display.
 */
#include "screens/accounts/player_identity.h"

#include "app/language/language_manager.h"
#include "data/save/data_save_profile.h"
#include "platform/system/regions.h"

namespace PlayerIdentity {

using namespace DataSaveProfile;

void NameIfNameless(const std::string& otherwise) {
    constexpr size_t tailLength = 8;
    if (!UserName().empty()) return;
    const std::string id = UserId();
    if (id.size() < tailLength) return UserName.Set(otherwise);
    // The last eight characters in reverse: an id ending in 12345678 gives User_87654321. The size
    // check above keeps the iterator in range.
    UserName.Set("User_" + std::string(id.rbegin(), id.rbegin() + tailLength));
}

std::string RefreshCountry() {
    UserCountry.Set(platform::Regions::Current().englishName);
    return platform::Regions::CodeOf(UserCountry());
}

std::string NameLine() {
    return language::LanguageManager::GetText("txt_name") + ": " + UserName();
}

std::string IdLine() { return "uid: " + UserId(); }

}  // namespace PlayerIdentity
