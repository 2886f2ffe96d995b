#pragma once

/// The speed that a run should have. The engine's time scale follows it, except while the run is
/// paused, the ship is dead or the player is idle.
namespace GameTimer {

/// The player's choice of play speed.
inline float TimeMulti = 1;
inline float RawTimeScale = 1;
/// Where time ends up while the player is idle.
inline constexpr float TimeSlowed = 0;
inline constexpr float TimeSlowReborn = 0.2f;

inline float TimeScale() { return TimeMulti * RawTimeScale; }
/// Leaves the player's choice alone.
inline void SetTimeScale(float value) { RawTimeScale = value; }

}  // namespace GameTimer
