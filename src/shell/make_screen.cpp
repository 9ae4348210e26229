/*
 * Saves the host's capture as a PNG named after Counter, logging a warning when it cannot be
 * written.
 */
#include "shell/make_screen.h"

#include "engine/app/host.h"
#include "engine/render/image_ops.h"
#include "platform/files.h"
#include "platform/log.h"

#include <fmt/format.h>

namespace {

const platform::Log logger("Screenshot");

} // namespace

void MakeScreen::MakeScrenshot() {
    const auto path = platform::Files::persistentFolder() / fmt::format("Screenshot{}.png", Counter);
    if (!engine::render::savePng(engine::host().capture(), path.string()))
        logger.warn("cannot write {}", path.string());
    // Counts on after a failed write too, so that number is skipped.
    Counter += 1;
}
