#pragma once

#include <string>

/// What the services know of the run in progress, so that they need not know the play code.
/// The run's tracker keeps `current` up to date, and resets it when its scene ends.
struct RunStatus {
    static RunStatus current;

    bool inCombat = false;
    bool endedInThisScene = false;
    std::string map = "none";
    std::string waveName = "none";
    std::string gun = "none";
};

inline RunStatus RunStatus::current;
