// The first scene: the camera and the interface that the game's other scenes build on.

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "scenes/scenes.h"

namespace scenes {

void buildBootstrap(engine::Scene& scene) {
    auto& camera = scene.create("Main Camera");
    camera.localPosition = {0, -100, -10};
    camera.add<engine::render::Camera>();

    auto& canvas = scene.create("Canvas");
    canvas.add<engine::ui::Canvas>().order = engine::ui::Canvas::panelOrder;

    auto& backdrop = canvas.addChild("Backdrop");
    engine::ui::Rect::of(backdrop).fillParent();
    backdrop.add<engine::ui::Image>().color = engine::hex("#a7cfcc");

    auto& title = canvas.addChild("Title");
    auto& rect = engine::ui::Rect::of(title);
    rect.anchorMin = {0, 0.5f};
    rect.anchorMax = {1, 0.5f};
    rect.sizeDelta = {0, 160};
    auto& label = title.add<engine::ui::Label>();
    label.text = "Fernwick Tavi";
    label.style.size = 96;
    label.color = engine::hex("#4b3328");
}

} // namespace scenes
