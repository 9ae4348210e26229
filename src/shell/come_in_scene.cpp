/*
 * Plays the clip "inOfScene" on the shared `Stat::anims`, then logs the active scene under the
 * name "SceneTransition".
 */
#include "shell/come_in_scene.h"

#include "shell/play_clip.h"
#include "shell/stat.h"

#include "engine/scene/world.h"
#include "platform/log.h"

namespace {

const platform::Log logger("SceneTransition");

} // namespace

void ComeInScene::start() {
    shell::playClip(Stat::anims, "inOfScene");
    logger.info("in: {}", engine::scenes().active());
}
