#pragma once

/// Whether this is a weak device, on which effects are thinned out.
namespace DeviceTier {

bool IsLowRam();
/// Little memory, a saved verdict, or trouble in this launch.
bool IsLowEnd();
/// Low only because of a memory warning in this launch.
bool IsForcedOnly();

/// The frame rate stayed low. The second launch in which it does makes the verdict last.
void MarkLowEnd(int avgFps);
/// For the rest of this launch.
void ForceTier(bool low);

}  // namespace DeviceTier
