#pragma once

/// Keeps what a balance test overwrites in the save, under keys of its own, so that a test that
/// was cut short is still undone by the next.
namespace BalanceTestBackup {

/// Nothing while an earlier backup waits to be restored.
void BackupIfNeeded();
void RestoreBackup();

}  // namespace BalanceTestBackup
