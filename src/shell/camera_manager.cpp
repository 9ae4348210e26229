/*
 * Asks the host, if there is one, for 60 frames per second with vsync, then loads SceneHome.
 */
#include "shell/camera_manager.h"

#include "engine/app/host.h"
#include "engine/scene/world.h"

void CameraManager::awake() {
    if (engine::hasHost()) {
        engine::host().setTargetFrameRate(60);
        engine::host().setVsync(true);
    }
    world().load("SceneHome");
}
