#pragma once

#include <functional>

/// The threads that work beside the game's own. Whoever starts one enrols the way to end it, and
/// `End` ends them all at the quit, before `main` returns: left to the exit, a thread would go on
/// while the statics it uses are destroyed around it.
namespace Background {

/// `end` finishes what its thread has in hand, drops what waits, and joins it. Safe on any thread.
void Enrol(std::function<void()> end);
/// Ends every thread enrolled, the last enrolled first. Work asked for afterwards is done by
/// whoever wants it, on their own thread. Later calls do nothing.
void End();
/// Once `End` has begun, no thread is to be started.
bool HasEnded();

}  // namespace Background
