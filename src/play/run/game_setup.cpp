/*
 * Writes the choices for the next run into global values. Each SetNewGame function calls Begin
 * first, which drops the last trial's stats and resets the shared fields, and then stores its own
 * mode's values.
 */
#include "play/run/game_setup.h"

#include "play/run/trial_stat_override.h"

namespace {

void Begin(GameMode mode) {
    TrialStatOverride::Clear();
    GameSetup::GameMode = mode;
    GameSetup::idSquadron = 0;
    GameSetup::isConfigured = true;
}

}  // namespace

bool GameChallengeSetup::IsHasMission(int mission) {
    // The mode is asked first because `missions` keeps its values after a challenge. An index
    // outside 0 to 4 gives false instead of reading past the array.
    return GameSetup::GameMode == GameMode::Challenge && mission >= 0 &&
           mission < std::ssize(missions) && missions[mission];
}

void GameSetup::SetNewGameCampaign(int stageIndex, int currentChapter, int stageMode) {
    Begin(GameMode::Campaign);
    GameCampaignSetup::StageIndex = stageIndex;
    GameCampaignSetup::CurrentChapter = currentChapter;
    GameCampaignSetup::StageMode = stageMode;
}

void GameSetup::SetNewGameArena(int rankIndex, int mapIndex) {
    Begin(GameMode::Arena);
    GameArenaSetup::ArenaRank = rankIndex;
    GameArenaSetup::ArenaMapIndex = mapIndex;
}

void GameSetup::SetNewGameTrial(int idTrial, const SaveSquadron& saveSquadron) {
    Begin(GameMode::Trial);
    GameTrialSetup::IdTrial = idTrial;
    GameTrialSetup::saveSquadron = saveSquadron;
    // Has to follow Begin, which clears the overrides.
    TrialStatOverride::Build(saveSquadron);
}

void GameSetup::SetNewGameChallenge(int challenge, int level,
                                    GameChallengeSetup::Missions missions) {
    Begin(GameMode::Challenge);
    GameChallengeSetup::challenge = challenge;
    GameChallengeSetup::level = level;
    GameChallengeSetup::missions = missions;
}
