/*
 * Shows the hazards when play starts and hides them for good once the run is decided. `Update`
 * watches for cleared waves, and a derived class calls `Fail` for a loss; whichever comes first
 * counts.
 */
#include "play/run/challenges/challenge_run.h"

#include "app/events.h"
#include "play/run/game_setup.h"
#include "play/run/waves/game_load_waves.h"

void ChallengeRun::Describe(Fields& fields) {
    fields("running", running)("sweepingLasers", sweepingLasers)("empDrops", empDrops);
}

void ChallengeRun::Wake() {
    using namespace GameChallengeSetup;
    sweepingLasers->SetActive(IsHasMission(SweepingLasers));
    empDrops->SetActive(IsHasMission(EmpHazards));
    // If the run is decided before this event arrives, the hazards stay hidden.
    Events::Listen(EventID::GameStartedEvent, this, [this] { running->SetActive(!isDecided); });
}

void ChallengeRun::Update() {
    if (!isDecided && GameLoadWaves::Instance()->IsCleared()) Decide();
}

void ChallengeRun::Decide() {
    isDecided = true;
    running->SetActive(false);
}

void ChallengeRun::Fail() {
    if (isDecided) return;
    // Deciding before posting makes a further `Fail` from a listener return early.
    Decide();
    Events::Post(EventID::ChallengeFailedEvent);
}
