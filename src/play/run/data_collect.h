#pragma once

/// What the run has gathered so far, for the result board.
namespace DataCollect {

inline int Gold = 0;
inline int Kill = 0;
/// How many enemies the run's waves hold.
inline int EnemyCount = 0;
inline int Power = 0;
inline int LootBox = 0;
/// Overdrive charges on top of the saved ones.
inline int Overdrive = 0;
inline int RescueCount = 0;

inline void Reset() { Gold = Kill = EnemyCount = Power = LootBox = Overdrive = RescueCount = 0; }

}  // namespace DataCollect

namespace DataPlayArena {

/// The score of an arena run.
inline int ArenaPoint = 0;

}  // namespace DataPlayArena
