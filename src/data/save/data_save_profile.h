#pragma once

#include "data/save/saved.h"

/// Who the player is and how others see them.
namespace DataSaveProfile {

/// Empty while signed out.
inline constexpr Saved<std::string> UserId{"USER_ID"};
inline constexpr Saved<std::string> UserName{"USER_NAME"};
inline constexpr Saved<std::string> UserCountry{"USER_COUNTRY"};
inline constexpr Saved<std::string> LastBackupDate{"LAST_BACKUP_DATE"};
inline constexpr Saved<int> CurrentAvatar{
    .key = "CURRENT_AVATAR", .fallback = 1, .range = SavedRange::amount};
inline constexpr Saved<int> CurrentFrame{.key = "CURRENT_FRAME", .range = SavedRange::amount};
// Date texts by id; empty while locked.
inline constexpr Saved<std::string, int> AvatarDateUnlocked{"AVATAR_DATE_UNLOCKED_{0}"};
inline constexpr Saved<std::string, int> FrameDateUnlocked{"FRAME_DATE_UNLOCKED_{0}"};

/// Unlocked and not yet looked at. Id 0, which everybody has, is never new.
bool GetAvatarIsNew(int id);
bool GetFrameIsNew(int id);
void SetAvatarIsNew(int id, bool isNew);
void SetFrameIsNew(int id, bool isNew);

/// Unlocks the avatars that the player has a right to and lacks.
void CheckDateUnlockAvatarAndFrame();

/// Where an id stands in the tables of `DataCommon`; 0 for an unknown one.
int GetIndexDataAvatar(int idAvatar);
int GetIndexDataFrame(int idFrame);

}  // namespace DataSaveProfile
