#pragma once

/// The first win of the second stage leads straight to the cannon lesson on the equipment board,
/// and the end of that lesson straight into the third stage.
namespace TutorialCannonFastTrack {

bool CanStartFromEndgame(bool victory);
void GoToCannonInstruction();
/// Hands out the progress path's nodes that the home board would have.
void ClaimPassedProgressNodes();

/// The lesson's talk is on; closing it calls `PlayNextStage`.
bool IsAtCannonInstruction();
void PlayNextStage();

}  // namespace TutorialCannonFastTrack
