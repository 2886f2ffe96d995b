#pragma once

#include <string>
#include <vector>

/// Remembers the open boards and their popup across a trial run, so that the menu comes back as
/// it was left.
namespace TrialReturn {

enum class PopupKind { None, EquipmentDetail, SpaceshipDetail, SaleCombo, SaleZoneView };

/// The item, pack or shop tab that the popup shows.
inline int popupId = -1;

/// Call just before setting up the trial run.
void Capture(PopupKind kind, int id);
bool HasReturn();
/// Opens the remembered boards, lowest first, then forgets everything.
void ReopenBoards();
/// A board asks this while it is being opened, and then calls `ConsumePopup`.
bool ShouldReopenPopup(std::string_view boardName, PopupKind kind);
void ConsumePopup();
void Clear();

}  // namespace TrialReturn
