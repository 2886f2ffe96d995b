#pragma once

#include <string>

#include "data/stages/data_balance_maps.h"

// What the two map builders share.

/// "1, 2, 3".
std::string DisplayLisWave(const DataBalanceMaps::WaveIds& waves);
/// Removes one at random. The list must not be empty.
int TakeRandomWave(DataBalanceMaps::WaveIds& waves);
/// Appends the boss wave at that index, or at the nearest that exists. Nothing without bosses.
void AppendBoss(DataBalanceMaps::WaveIds& waves, const DataBalanceMaps::WaveIds& bosses, int index);
