#pragma once

#include <cstdint>

#include "app/singleton.h"

/// Measures the frame rate in combat, and marks the device low-end when it stays poor.
class PerformanceWatcher : public Singleton<PerformanceWatcher> {
public:
    void Update() override;

    /// Takes the time from one picture to the next.
    void Measure(float seconds);

private:
    struct Window {
        float time = 0;
        int frames = 0;
        int stutterFrames = 0;
    };

    void Judge(Window full);

    Window window;
    int badWindows = 0;
    float combatTime = 0;
    std::int64_t lastPicture = 0;
    double lastPictureAt = 0;
};
