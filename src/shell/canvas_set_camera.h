#pragma once
/// CanvasSetCamera: ties the canvas on its object to the main camera when it starts.

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

class CanvasSetCamera : public engine::Component {
public:
    void start() override {
        if (auto* canvas = object().find<engine::ui::Canvas>())
            canvas->worldCamera = engine::render::Camera::main();
    }
};
