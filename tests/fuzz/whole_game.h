#pragma once

#include <string>

/// The whole game on whatever the save holds now, as a player meets it: the launch, every board of
/// the menu, and a run. `choice` picks the kind of run. A logged error, or a scene that is never
/// reached, ends the fuzzer with a crash.
namespace WholeGame {

/// For `LLVMFuzzerInitialize`.
void FailOnLoggedErrors();
void Play(unsigned choice);
[[noreturn]] void Fail(const std::string& what);

}  // namespace WholeGame
