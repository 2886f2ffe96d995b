#pragma once

#include "app/scenes/scenes_manager.h"
#include "engine/scene/game_time.h"

/// No scene is loading, and none has just loaded. The services keep their work away from loads.
inline bool IsSceneSettled(float secondsSinceLoad) {
    const float finished = ScenesManager::LastLoadFinishedRealtime();
    return !ScenesManager::IsLoading() &&
           (finished < 0 || Time::RealNow() - finished >= secondsSinceLoad);
}
