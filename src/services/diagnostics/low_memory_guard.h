#pragma once

#include "app/singleton.h"
#include "platform/system/memory.h"

/// When the machine runs short of memory: trims the pool and thins out effects at once, and after
/// a critical warning gives memory back at the next safe moment.
class LowMemoryGuard : public Singleton<LowMemoryGuard> {
public:
    void Start() override { Run(IEWatchMemory()); }
    void OnPause(bool paused) override;

    void Handle(platform::MemoryUsage level);

private:
    static constexpr float longAgo = -999;

    Routine IEWatchMemory();
    void Trim(platform::MemoryUsage level);
    bool CanUnloadNow() const;
    Routine IEPollPendingUnload(int nth);
    Routine IEUnloadUnusedAssets(int nth);

    float lastHandledAt = longAgo;
    float lastCriticalAt = longAgo;
    float lastUnloadAt = longAgo;
    int count = 0;
    /// Memory is given back only while the game is in front, where the unload can finish and be
    /// timed.
    bool inBackground = false;
    bool pausedDuringUnload = false;
    RoutineHandle pendingUnload;
};
