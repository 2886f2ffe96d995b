/*
 * The keys by which BoardUIManager loads, files and lists its boards: `boardHome` leads to the
 * template "UI/Boards/Board Home". The spaces count, so a changed spelling here needs the same
 * change in the template's name.
 */
#pragma once

/// Each is also the name of the board's template in "UI/Boards".
namespace BoardNames {

// Plain arrays need no construction at program start, and `inline` keeps one copy of each for all
// the files that include them. A call that takes a std::string builds its own from them.
inline constexpr char boardArena[] = "Board Arena";
inline constexpr char boardBattlePass[] = "Board Battle Pass";
inline constexpr char boardChallenges[] = "Board Challenges";
inline constexpr char boardChapter[] = "Board Chapter";
inline constexpr char boardDailyLogin[] = "Board Daily Login";
inline constexpr char boardEndgame[] = "Board Endgame";
inline constexpr char boardEquipment[] = "Board Equipment";
inline constexpr char boardEvents[] = "Board Events";
inline constexpr char boardHome[] = "Board Home";
inline constexpr char boardInventory[] = "Board Inventory";
inline constexpr char boardOfflineRewards[] = "Board Offline Rewards";
inline constexpr char boardPause[] = "Board Pause";
inline constexpr char boardProfile[] = "Board Profile";
inline constexpr char boardProgressPath[] = "Board Progress Path";
inline constexpr char boardQuest[] = "Board Quest";
inline constexpr char boardReborn[] = "Board Reborn";
inline constexpr char boardSettings[] = "Board Settings";
inline constexpr char boardShop[] = "Board Shop";
inline constexpr char boardSpaceship[] = "Board Spaceship";
inline constexpr char boardStage[] = "Board Stage";
inline constexpr char boardTalents[] = "Board Talents";
inline constexpr char boardTournament[] = "Board Tournament";

}  // namespace BoardNames
