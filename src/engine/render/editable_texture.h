#pragma once
/// A picture painted from code: change its pixels, then `apply()` to show them wherever its texture
/// or sprite is drawn.

#include "engine/render/texture.h"

#include <string>

namespace engine::render {

class EditableTexture {
public:
    /// Pixels are counted from the top left, as in an image.
    EditableTexture(int width, int height, Color fill = colors::clear, std::string name = "painted");

    int width() const { return image_.width; }
    int height() const { return image_.height; }

    // Painting: points outside the picture are ignored; nothing shows until `apply`.
    void setPixel(int x, int y, Color c);
    Color pixel(int x, int y) const;
    void fill(Color c);
    void fillRect(int x, int y, int w, int h, Color c);
    const Image& image() const { return image_; }

    /// Sends the painted pixels to the texture.
    void apply();
    const TexturePtr& texture() const { return texture_; }
    /// The whole picture as a sprite, made once.
    SpritePtr sprite(Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

private:
    Image image_;
    TexturePtr texture_;
    SpritePtr sprite_;
};

} // namespace engine::render
