/*
 * Tracks which avatars and frames are unlocked and which still carry a badge. A date text doubles
 * as the unlocked flag, so the badge checks need both a date and a badge that is still on.
 */
#include "data/save/data_save_profile.h"

#include "app/my_library.h"
#include "data/balance/data_balance_features.h"
#include "data/data_common.h"
#include "data/save/data_save_equipments.h"
#include "data/save/data_save_spaceship.h"

namespace DataSaveProfile {
namespace {

constexpr Saved<bool, int> hasAvatarBadge{"AVATAR_IS_NEW_{0}", true};
constexpr Saved<bool, int> hasFrameBadge{"FRAME_IS_NEW_{0}", true};

void UnlockAvatar(int id) {
    // The first date is kept, so the check can be repeated without making old avatars look newly
    // unlocked.
    if (AvatarDateUnlocked(id).empty()) AvatarDateUnlocked.Set(id, MyLibrary::NowText());
}

// Searches from the end, so the last of any duplicates wins. Index 0 is never compared: it is the
// answer for an unknown id, and for an empty table.
int LastIndexOf(const auto& records, int id) {
    int index = std::max<int>(std::ssize(records) - 1, 0);
    while (index > 0 && records[index].id != id) --index;
    return index;
}

}  // namespace

bool GetAvatarIsNew(int id) {
    return id != 0 && !AvatarDateUnlocked(id).empty() && hasAvatarBadge(id);
}

bool GetFrameIsNew(int id) {
    return id != 0 && !FrameDateUnlocked(id).empty() && hasFrameBadge(id);
}

void SetAvatarIsNew(int id, bool isNew) { hasAvatarBadge.Set(id, isNew); }
void SetFrameIsNew(int id, bool isNew) { hasFrameBadge.Set(id, isNew); }

void CheckDateUnlockAvatarAndFrame() {
    UnlockAvatar(0);
    for (const auto& [id, fuselage] : DataSaveEquipments::DefaultSpaceshipDatas()) {
        const int avatar = DataBalanceFeatures::GetAvatarFuselageIndex(id);
        if (avatar >= 0 && DataSaveSpaceship::IsUnlocked(id)) UnlockAvatar(avatar);
    }
}

int GetIndexDataAvatar(int idAvatar) {
    return LastIndexOf(DataCommon::Instance()->dataAvatars, idAvatar);
}

int GetIndexDataFrame(int idFrame) {
    return LastIndexOf(DataCommon::Instance()->dataFrames, idFrame);
}

}  // namespace DataSaveProfile
