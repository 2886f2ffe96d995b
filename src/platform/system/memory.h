#pragma once

#include <optional>

namespace platform {

enum class MemoryUsage { Normal, High, Critical };

namespace Memory {

/// What this process holds.
int ResidentKb();
int ResidentMb();
/// Hands what the process has freed back to the system.
void ReturnFreed();

/// How short the machine is of memory. In virtual time it is `Normal`, so that runs repeat.
MemoryUsage Usage();
/// Takes the place of what the machine says.
void Pretend(std::optional<MemoryUsage> usage);

}  // namespace Memory
}  // namespace platform
