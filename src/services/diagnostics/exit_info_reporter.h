#pragma once

#include "app/singleton.h"

/// Tells analytics, at a quiet moment, how earlier launches died, and keeps this launch's phase
/// written for the next one.
class ExitInfoReporter : public Singleton<ExitInfoReporter> {
public:
    void Start() override;
    void Update() override;
    void OnPause(bool paused) override;
};
