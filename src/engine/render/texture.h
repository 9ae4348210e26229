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
    void set(int x, int y, std::uint32_t p) { pixels[static_cast<std::size_t>(y * width + x)] = p; }
    bool empty() const { return width <= 0 || height <= 0; }

    /// A `width` × `height` image of one pixel value.
    static Image filled(int width, int height, std::uint32_t pixel = 0);
};

/// A colour as a pixel (clamped, rounded) and back.
std::uint32_t toPixel(Color c);
Color fromPixel(std::uint32_t p);

/// A picture that can be drawn. Mip levels keep it clean when it is drawn smaller than its size.
class Texture {
public:
    virtual ~Texture() = default;
    int width = 0;
    int height = 0;
    std::string name;
    /// How many sizes it can be drawn from: 1 (only its own), 2 (and half), 3 (and quarter).
    int levels = 1;
    /// Whether its pixels at size level `level` (0 full, 1 half, 2 quarter) are in memory, so that
    /// drawing it at that size costs no decoding.
    virtual bool hasLevel(int /*level*/) const { return true; }
};
using TexturePtr = std::shared_ptr<Texture>;

/// A region of a texture with a pivot, drawn at `pixelsPerUnit` art pixels to a world unit.
struct Sprite {
    std::string name;
    TexturePtr texture;
    float x = 0, y = 0, width = 0, height = 0; ///< the region, in texture pixels, from the top left
    Vec2 pivot{0.5f, 0.5f};                    ///< 0..1 of the region, from the bottom left
    float pixelsPerUnit = 100;
    Vec4 border{0, 0, 0, 0}; ///< left, bottom, right, top, in texture pixels: for sliced drawing

    Vec2 sizeInUnits() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};
using SpritePtr = std::shared_ptr<const Sprite>;

/// A texture made from pixels in memory (generated pictures, video frames, text). Fully transparent
/// pixels take the colour of their nearest opaque neighbour, so that filtering leaves no dark fringe.
/// `levels` (1..3) says whether half and quarter sizes may be made (on first use) for small drawing.
TexturePtr createTexture(const Image& image, std::string name = {}, int levels = 3);
/// Replaces the pixels of a texture made by `createTexture`; the size must match.
void updateTexture(const TexturePtr& texture, const Image& image);
/// The whole texture as a sprite.
SpritePtr spriteOf(const TexturePtr& texture, Vec2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100);

} // namespace engine::render
