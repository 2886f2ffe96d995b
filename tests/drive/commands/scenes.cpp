/*
 * Lets `until scene NAME` wait until that scene is current, with no load under way and no loading
 * screen over it.
 */
#include "engine/scene/scenes.h"
#include "app/scenes/scenes_manager.h"
#include "app/scenes/screen_loading.h"
#include "drive/driver.h"

DRIVER_CONDITION(scene) {
    return [name] {
        return Scenes::Current() == name && !ScenesManager::IsLoading() &&
               !ScreenLoading::IsCovering();
    };
}
