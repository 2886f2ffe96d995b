#pragma once

#include "engine/behaviour.h"

/// Notices the first frame of each local day, in any scene, and starts the daily things over.
class TimeManager : public Component {
public:
    /// Once, after the first scene has loaded.
    static void CreateInstance();

    void Update() override { CheckDailyLogIn(); }

private:
    static void CheckDailyLogIn();
};
