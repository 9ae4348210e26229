#pragma once
/// Operations on pictures in memory that keep their edges clean when drawn filtered.

#include "engine/render/texture.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine::render {

/// Gives every fully transparent pixel the colour of its nearest pixel that is not (alpha stays 0),
/// so that filtering across an edge never blends towards black.
void bleedTransparent(Image& image);

/// The pixels a texture made by the engine holds at its full size (fully transparent ones may carry
/// their neighbour's colour); empty for any other texture.
Image pixelsOf(const Texture& texture);

/// Half the size in each direction (rounded up), each pixel the alpha-weighted mean of its 2 × 2 block.
Image halfSize(const Image& image);

/// A PNG (or any picture format SDL_image reads) as straight RGBA; empty when it cannot be read.
std::optional<Image> loadImage(const std::string& path);
/// Writes a PNG; false when it cannot.
bool savePng(const Image& image, const std::string& path);
/// A picture file held in memory (PNG, JPEG...) as straight RGBA; empty when it is no picture.
std::optional<Image> decodeImage(std::span<const std::uint8_t> bytes);
/// The PNG encoding of an image; the same pixels always give the same bytes. Empty for an empty image.
std::vector<std::uint8_t> encodePng(const Image& image);

} // namespace engine::render
