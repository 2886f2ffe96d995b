#pragma once

#include <string>
#include <string_view>

/// What the game is doing, in a word. The platform keeps it with the process, so that a crash can
/// be told by the phase it happened in.
namespace AppPhase {

inline constexpr std::string_view PhaseBoot = "boot";
inline constexpr std::string_view PhaseLogon = "logon";
inline constexpr std::string_view PhaseMenu = "menu";
inline constexpr std::string_view PhasePlay = "play";
inline constexpr std::string_view PhaseSceneLoad = "scene_load";

const std::string& Base();
/// Something risky that lies on top of the base phase; empty when there is none.
const std::string& Overlay();

void SetBase(std::string_view phase);
void SetOverlay(std::string_view overlay);
/// Clears the overlay unless somebody else has set another since.
void ClearOverlay(std::string_view overlay);

void ResetOnLoad();
/// Writes a waiting change, at most one a second. Risky changes never wait.
void Pump();
void FlushNow();

/// Whether this device keeps summaries and exit records.
bool HasProcessRecords();

}  // namespace AppPhase
