#pragma once
/// What a camera sees, drawn into a picture rather than onto the window: for snapshots, previews and
/// pictures of the world used as textures. Drawn in memory, so it works with no display.

#include "engine/render/camera.h"
#include "engine/render/texture.h"

namespace engine::render {

class RenderTarget {
public:
    RenderTarget(int width, int height);

    /// Draws the world through `camera` into the texture (and the image).
    void render(const Camera& camera);
    const TexturePtr& texture() const { return texture_; }
    const Image& image() const { return image_; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// The world through `camera` as a `width` × `height` picture.
    static Image renderToImage(const Camera& camera, int width, int height);

private:
    int width_, height_;
    Image image_;
    TexturePtr texture_;
};

} // namespace engine::render
