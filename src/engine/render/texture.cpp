/*
 * Makes and refills device textures from memory images and wraps them as sprites. Colour bleeding
 * works on a copy, so the caller's image stays untouched.
 */
#include "engine/render/texture.h"

#include "engine/render/backend/device_texture.h"
#include "engine/render/image_ops.h"

#include <stdexcept>

namespace engine::render {

TexturePtr createTexture(const Image& image, std::string name, int levels) {
    Image copy = image;
    bleedTransparent(copy);
    return std::make_shared<backend::DeviceTexture>(std::move(copy), std::move(name), levels);
}

void updateTexture(const TexturePtr& texture, const Image& image) {
    // The cast also yields null for an empty pointer, so that throws too. Both checks run before
    // any pixels are replaced.
    auto* t = dynamic_cast<backend::DeviceTexture*>(texture.get());
    if (!t) throw std::invalid_argument("updateTexture: not a texture made by createTexture");
    if (image.width != t->width || image.height != t->height)
        throw std::invalid_argument("updateTexture: the size of '" + t->name + "' does not match");
    Image copy = image;
    bleedTransparent(copy);
    t->replace(std::move(copy));
}

SpritePtr spriteOf(const TexturePtr& texture, Vec2 pivot, float pixelsPerUnit) {
    auto s = std::make_shared<Sprite>();
    // Without a texture the region stays 0 by 0, which SpriteRenderer skips. A 200 by 100 texture
    // at 100 pixels per unit measures 2 by 1 units.
    if (texture) {
        s->name = texture->name;
        s->width = static_cast<float>(texture->width);
        s->height = static_cast<float>(texture->height);
    }
    s->texture = texture;
    s->pivot = pivot;
    s->pixelsPerUnit = pixelsPerUnit;
    return s;
}

} // namespace engine::render
