#include "engine/render/editable_texture.h"

#include <algorithm>

namespace engine::render {

EditableTexture::EditableTexture(int width, int height, Color fill, std::string name)
    : image_(Image::filled(std::max(1, width), std::max(1, height), toPixel(fill))),
      texture_(createTexture(image_, std::move(name))) {}

void EditableTexture::setPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return;
    image_.set(x, y, toPixel(c));
}

Color EditableTexture::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= image_.width || y >= image_.height) return colors::clear;
    return fromPixel(image_.at(x, y));
}

void EditableTexture::fill(Color c) { std::fill(image_.pixels.begin(), image_.pixels.end(), toPixel(c)); }

void EditableTexture::fillRect(int x, int y, int w, int h, Color c) {
    int x0 = std::max(0, x), y0 = std::max(0, y);
    int x1 = std::min(image_.width, x + w), y1 = std::min(image_.height, y + h);
    std::uint32_t p = toPixel(c);
    for (int yy = y0; yy < y1; ++yy)
        for (int xx = x0; xx < x1; ++xx) image_.set(xx, yy, p);
}

void EditableTexture::apply() { updateTexture(texture_, image_); }

SpritePtr EditableTexture::sprite(Vec2 pivot, float pixelsPerUnit) {
    if (!sprite_ || sprite_->pivot != pivot || sprite_->pixelsPerUnit != pixelsPerUnit)
        sprite_ = spriteOf(texture_, pivot, pixelsPerUnit);
    return sprite_;
}

} // namespace engine::render
