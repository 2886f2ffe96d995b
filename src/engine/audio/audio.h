#pragma once

#include <functional>
#include <vector>

class AudioClip;

/// The sound output. One can be opened for the process; until then sources run just the same, in
/// silence.
namespace Audio {

constexpr int sampleRate = 44100;

/// Plays through the sound card; without one it logs a line and stays silent.
void OpenDevice();
/// Plays into memory instead, as far as `Mix` asks.
void OpenLoopback();
/// The next stretch of loopback output: left and right samples in turn, full scale at 1.
std::vector<float> Mix(float seconds);

/// Holds every source that does not ignore the pause.
bool IsPaused();
void SetPaused(bool paused);
/// Holds those too.
void SetHeld(bool held);
/// Holds the whole output, for as long as no frames run.
void SetSuspended(bool suspended);

/// Tells `observer` of each clip that a source starts.
void Observe(std::function<void(const AudioClip&)> observer);

/// Decodes the clips that are kept whole ahead of their first play, which would otherwise pay for
/// it, on a thread of its own; the device takes each over in the next frame. False without a
/// device, when there is nothing to prepare.
bool Preload(std::vector<const AudioClip*> clips);

/// Moves every source on by one frame of real time.
void Update(float seconds);

}  // namespace Audio
