/*
 * Plays the clip "OutOfScene" on the shared `Stat::anims`, then logs the active scene; it loads no
 * scene itself.
 */
#include "shell/come_out_scene.h"

#include "shell/play_clip.h"
#include "shell/stat.h"

#include "engine/scene/world.h"
#include "platform/log.h"

namespace {

const platform::Log logger("SceneTransition");

} // namespace

void ComeOutScene::Out() {
    shell::playClip(Stat::anims, "OutOfScene");
    logger.info("out: {}", engine::scenes().active());
}
