#pragma once
/// A stand-in location for measuring frames: 300 sprites from a few pictures at varied places, scales
/// and depths, 50 short interface labels (a HUD and a panel), and optionally thousands of hidden
/// objects with components, as a location keeps closed panels and stored furniture.

#include "engine/engine.h"
#include "engine/render/texture.h"

#include <memory>
#include <vector>

namespace engine::render {
class Device;
class Renderer;
} // namespace engine::render

namespace bench {

struct SceneSize {
    int sprites = 300;
    int labels = 50;
    int hidden = 0; ///< hidden objects: half under hidden parents, half hidden on their own
};

/// An engine with the drawing and touch systems, on `device` (none: the draw list is only filled),
/// with the stand-in location loaded and one frame run.
class Location {
public:
    Location(engine::render::Device* device, SceneSize size);
    ~Location();

    engine::Engine& engine() { return *engine_; }
    engine::render::Renderer& renderer() { return *renderer_; }
    /// One frame at 60 frames a second: the step, then drawing.
    void frame();

    /// How many objects the scene holds (shown or not).
    int objectCount() const { return objects_; }

private:
    std::unique_ptr<engine::Engine> engine_;
    engine::render::Renderer* renderer_ = nullptr;
    std::vector<engine::render::SpritePtr> pictures_;
    int objects_ = 0;
};

/// The few pictures the location draws: made in memory, a pattern each.
std::vector<engine::render::SpritePtr> makePictures();

} // namespace bench
