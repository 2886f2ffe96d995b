#pragma once

#include "screens/flow/menu/trial_return.h"

class TimedPacks;

/// Leaves the menu to fly the first squadron with everything that the pack unlocks. The menu comes
/// back to that popup.
void StartPackTrial(const TimedPacks& packs, int idBundle, TrialReturn::PopupKind popup,
                    int popupId);
