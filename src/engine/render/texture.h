#pragma once
/// Pictures: textures on the drawing device and the sprites cut from them.
///
/// A texture is shared and freed when its last holder lets go; the asset cache keeps only weak
/// references, so a picture lives exactly as long as some scene (or kept object) holds it.

#include "engine/scene/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine::render {

/// Pixels in memory, straight (not premultiplied) RGBA, rows top first.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels; ///< 0xAABBGGRR, as bytes R, G, B, A

    std::uint32_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

/// A picture that can be drawn. Mip levels keep it clean when it is drawn smaller than its size.
class Texture {
public:
    virtual ~Texture() = default;
    int width = 0;
    int height = 0;
    std::string name;
};
using TexturePtr = std::shared_ptr<Texture>;

/// A region of a texture with a pivot, drawn at `pixelsPerUnit` art pixels to a world unit.
struct Sprite {
    std::string name;
    TexturePtr texture;
    float x = 0, y = 0, width = 0, height = 0; ///< the region, in texture pixels
    Vec2 pivot{0.5f, 0.5f};                    ///< 0..1 of the region, from the bottom left
    float pixelsPerUnit = 100;
    Vec4 border{0, 0, 0, 0}; ///< left, bottom, right, top, in texture pixels: for sliced drawing

    Vec2 sizeInUnits() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

/// A texture made from pixels in memory (generated pictures, video frames, text).
TexturePtr createTexture(const Image& image, std::string name = {});
/// Replaces the pixels of a texture made by `createTexture`; the size must match.
void updateTexture(const TexturePtr& texture, const Image& image);

} // namespace engine::render
