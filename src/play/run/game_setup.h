#pragma once

#include <array>

#include "data/equipment.h"

// All that passes from the menus into a run: one SetNewGame call, then the Play scene loads.
// Each mode's values stay as they are while other modes are played.

enum class GameMode { Campaign, Arena, Trial, Challenge };

namespace GameCampaignSetup {

inline int CurrentChapter = 0;
inline int StageIndex = 0;  // counted over all chapters
inline int StageMode = 0;   // the level, 0 to 2; -1 until one is chosen

}  // namespace GameCampaignSetup

namespace GameArenaSetup {

inline int ArenaRank = 0;
inline int ArenaMapIndex = 0;

}  // namespace GameArenaSetup

namespace GameTrialSetup {

inline SaveSquadron saveSquadron;
/// The item on trial. The menu returns to it, and then sets this back to `noItem`.
inline int IdTrial = noItem;

}  // namespace GameTrialSetup

namespace GameChallengeSetup {

enum Challenge { Rescue, Protect };
/// What a player may take on for a larger reward.
enum Mission { NoRevive, NoSkillRecharge, StrongerEnemies, SweepingLasers, EmpHazards };
using Missions = std::array<bool, 5>;

inline int challenge = Rescue;
inline int level = 0;
inline Missions missions{};

/// False outside a challenge run.
bool IsHasMission(int mission);

}  // namespace GameChallengeSetup

namespace GameSetup {

inline ::GameMode GameMode = ::GameMode::Campaign;
/// The squadron slot that the ship is built from.
inline int idSquadron = 0;
/// False until the first run has been set up.
inline bool isConfigured = false;

void SetNewGameCampaign(int stageIndex, int currentChapter, int stageMode);
void SetNewGameArena(int rankIndex, int mapIndex);
void SetNewGameTrial(int idTrial, const SaveSquadron& saveSquadron);
void SetNewGameChallenge(int challenge, int level, GameChallengeSetup::Missions missions);

}  // namespace GameSetup
