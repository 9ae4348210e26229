#pragma once
// A headless game host on a data folder that holds the kit's pictures, the fonts, the sounds and a few
// item pictures baked for these tests, with a canvas to build on.

#include "engine/app/host.h"
#include "engine/scene/object.h"

#include <filesystem>
#include <memory>
#include <string>

namespace widgets::testing {

/// build/widgets: where these tests write their pictures.
std::filesystem::path outputFolder();

struct KitHost {
    KitHost(int width = 1600, int height = 800);
    ~KitHost();

    /// Loads a scene with a camera and one canvas, and runs `build` on the canvas.
    void show(const std::function<void(engine::Object& canvas)>& build);
    void frames(int n = 1);
    /// Saves what the window shows now as build/widgets/<name>.png.
    void save(const std::string& name);

    std::filesystem::path home;
    std::unique_ptr<engine::Host> host;
    engine::Object* canvas = nullptr;
};

} // namespace widgets::testing
