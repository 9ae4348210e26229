#pragma once
// An engine with one empty scene loaded, run frame by frame: the fixture of most component tests.

#include "engine/engine.h"

#include <string>

namespace testing_support {

struct Frames {
    engine::Engine engine;
    engine::World& w = engine.world();

    explicit Frames(const std::string& scene = "Scene") {
        w.addScene(scene, [](engine::Scene&) {});
        w.loadNow(scene);
    }
    void run(int frames = 1, float dt = 1.0f / 60) {
        for (int i = 0; i < frames; ++i) engine.step(dt);
    }
};

} // namespace testing_support
