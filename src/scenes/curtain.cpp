/*
 * Builds the loading curtain as its own root canvas: one stretched image carries the
 * SpinLoadAnimation that is returned and is also the panel it moves.
 */
#include "scenes/curtain.h"

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/spin_load_animation.h"
#include "shell/tag_not_destroed.h"
#include "widgets/parts.h"

namespace scenes {

SpinLoadAnimation& buildCurtain(engine::Scene& scene) {
    auto& canvas = scene.create("Curtain Canvas");
    canvas.add<engine::ui::Canvas>().order = engine::ui::Canvas::curtainOrder;
    canvas.add<TagNotDestroed>();
    auto& image = widgets::addImage(canvas, "Curtain", "");
    widgets::stretch(image.object(), 0, 0, 0, 0);
    // Black at zero alpha, so nothing is covered until the alpha is raised.
    image.color = {0, 0, 0, 0};
    auto& curtain = image.object().add<SpinLoadAnimation>();
    curtain._movebleObjectPanel = image;
    return curtain;
}

} // namespace scenes
