/*
 * Rasterises the world in memory and uploads the result to a texture that keeps its size for life.
 */
#include "engine/render/render_target.h"

#include "engine/render/device.h"
#include "engine/render/renderer.h"

#include <algorithm>

namespace engine::render {

// Members initialise in declaration order, so the image and texture already get the clamped size,
// at least 1 by 1.
RenderTarget::RenderTarget(int width, int height)
    : width_(std::max(1, width)), height_(std::max(1, height)), image_(Image::filled(width_, height_)),
      texture_(createTexture(image_, "render target")) {}

void RenderTarget::render(const Camera& camera) {
    image_ = renderToImage(camera, width_, height_);
    updateTexture(texture_, image_);
}

Image RenderTarget::renderToImage(const Camera& camera, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // Kept apart from the frame's own pass and list, and reused by each call, so calls must not
    // overlap.
    static auto* pass = new WorldPass();
    static auto* list = new DrawList();
    list->clear();
    pass->draw(*list, camera, {static_cast<float>(width), static_cast<float>(height)});
    Image im = rasterise(*list, width, height);
    list->clear(); // let go of the textures
    return im;
}

} // namespace engine::render
