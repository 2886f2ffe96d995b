#pragma once

#include "data/save/saved.h"

/// Which lessons and hints the player still has ahead.
namespace DataSaveTutorial {

inline constexpr Saved<int> RateCount{.key = "RATE_COUNT", .range = SavedRange::amount};
/// 0 before any rating, else the stars given.
inline constexpr Saved<int> RateStar{.key = "RATE_STAR", .range = {0, 5}};
/// Times today that the home board has hinted at the starter pack.
inline constexpr Saved<int> CountShowDay{.key = "CountShowDayBegin", .range = SavedRange::amount};

// The step reached in each lesson of forced clicks
inline constexpr Saved<int> IndexForceClickEquipment{.key = "INDEX_FORCE_CLICK_UI_EQUIPMENT",
                                                     .range = SavedRange::amount};
inline constexpr Saved<int> IndexForceClickHome{.key = "INDEX_FORCE_CLICK_UI_HOME",
                                                .range = SavedRange::amount};
inline constexpr Saved<int> IndexForceClickStage{.key = "INDEX_FORCE_CLICK_UI_STAGE",
                                                 .range = SavedRange::amount};

// Yes while the pointer should still show
inline constexpr Saved<bool> IsFocusUpgradeFuselage{"FOCUS_UPGRDADE_FUSELAGE", true};
inline constexpr Saved<bool> IsFocusUpgradeEquipment{"FOCUS_UPGRDADE_EQUIPMENT", true};
inline constexpr Saved<bool> IsFocusUpgradeStarEquipment{"FOCUS_UPGRDADE_STAR_EQUIPMENT", true};
inline constexpr Saved<bool> IsFocusSpeed{"FOCUS_SPEED_SETTING", true};
inline constexpr Saved<bool> IsHasIntructionTalentUI{"INSTRUCTION_TALENT"};
// The same, by stage target
inline constexpr Saved<bool, int> IsActiveSlideChapterFx{"SLIDE_FX_STAGE_{0}", true};
inline constexpr Saved<bool, int> IsActiveGiftBoxFx{"GIFTBOX_FX_STAGE_{0}", true};

// Yes once it has happened
inline constexpr Saved<bool> IsHasTutPlayStage4{"TUT_PLAY_STAGE4"};
inline constexpr Saved<bool> IsHasTutWorldButton{"TUT_WORLD_BUTTON"};
inline constexpr Saved<bool> IsRevealedHomeQuestButton{"HOME_BTN_QUEST_REVEALED"};
inline constexpr Saved<bool> IsRevealedHomeOfflineButton{"HOME_BTN_OFFLINE_REVEALED"};

// Yes while the lesson is still to come
inline constexpr Saved<Inverted> IsHasShowInstructionGameSpeed{"INSTRUCTION_SHOW_GAME_SPEED", true};
inline constexpr Saved<Inverted> IsHasTutUnlockCannonsPlay{"TUT_UNLOCK_CANNON", true};
inline constexpr Saved<Inverted> IsHasIntructionTalentPlay{"IS_FIRST_TALENT_PLAY", true};
inline constexpr Saved<Inverted> IsHasTutCannonOpenEquipment{"TUT_CANNON_OPEN_EQUIPMENT", true};
inline constexpr Saved<Inverted> IsHasTutEquipFireGun{"TUT_EQUIP_FIRE_GUN", true};

/// The XP lesson is due: it is still to come, and the second stage has just been cleared.
bool IsHasTutXPPlay();
void SetIsHasTutXPPlay(bool isToCome);

inline void SetOffSlideChapterFx(int stage) { IsActiveSlideChapterFx.Set(stage, false); }
inline void SetOffGiftBoxFx(int stage) { IsActiveGiftBoxFx.Set(stage, false); }

}  // namespace DataSaveTutorial
