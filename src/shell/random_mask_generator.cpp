/*
 * Three pictures are painted on the processor, uploaded as textures and handed to the sprite's
 * material, once at start and then at each refresh. Generating has to come before applying,
 * because the material is given whatever the three texture members hold at that moment. The noise
 * pixels are cached between refreshes, while the base and mask are painted anew.
 */
#include "shell/random_mask_generator.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/gtc/noise.hpp>

#include <algorithm>
#include <cmath>

namespace {

using engine::render::Image;

/// A picture handed over in one write, without smaller sizes.
engine::render::TexturePtr texture(const Image& image, const char* name) {
    return engine::render::createTexture(image, name, 1);
}

/// Smooth noise in 0..1.
float noise01(float x, float y) { return std::clamp((glm::perlin(glm::vec2{x, y}) + 1) * 0.5f, 0.0f, 1.0f); }

} // namespace

void RandomMaskGenerator::start() {
    GenerateTextures();
    ApplyTexturesToMaterial();
}

void RandomMaskGenerator::update() {
    double now = engine::time().time;
    if (now - lastUpdateTime < refreshSeconds) return;
    GenerateTextures();
    ApplyTexturesToMaterial();
    // The stamp is the current time, not the old stamp plus one second, so a long frame leads to
    // one refresh and not a burst of catching up.
    lastUpdateTime = now;
}

void RandomMaskGenerator::GenerateTextures() {
    // The old pictures go as soon as nothing else holds them.
    baseTexture = GenerateBaseTexture();
    noiseTexture = GenerateNoiseTexture();
    maskTexture = GenerateMaskTexture();
}

void RandomMaskGenerator::ApplyTexturesToMaterial() {
    auto* sprite = object().find<engine::render::SpriteRenderer>();
    // Without a sprite or a material the pictures are still made and kept, just not shown here.
    if (!sprite || !sprite->material) return;
    auto& material = *sprite->material;
    for (auto [name, texture] : {std::pair{"_BaseTex", &baseTexture}, std::pair{"_NoiseTex", &noiseTexture},
                                 std::pair{"_MaskTex", &maskTexture}})
        if (material.has(name)) material.setTexture(name, *texture);
}

engine::render::TexturePtr RandomMaskGenerator::GenerateBaseTexture() const {
    auto pixel = engine::render::toPixel(baseColor);
    // A width or height of zero or less is raised to 1, so the picture has at least one pixel.
    return texture(Image::filled(std::max(1, textureWidth), std::max(1, textureHeight), pixel), "mask base");
}

engine::render::TexturePtr RandomMaskGenerator::GenerateNoiseTexture() const {
    NoiseKey key{std::max(1, textureWidth), std::max(1, textureHeight), noiseScale, waveAmplitude,
                 waveFrequency};
    // The empty test forces the first painting. Later calls with equal settings reuse the pixels
    // but still create a new texture from them.
    if (noiseImage_.empty() || !(key == noiseKey_)) {
        noiseKey_ = key;
        noiseImage_ = Image::filled(key.width, key.height);
        // y counts from the bottom, rows of the picture from the top.
        for (int y = 0; y < key.height; ++y)
            for (int x = 0; x < key.width; ++x) {
                // Perlin noise is 0 at whole-number points, so a whole-number noiseScale would
                // give 0.5 at every pixel; a fraction such as 0.1 samples between those points.
                float p = noise01(noiseScale * float(x), noiseScale * float(y));
                // The noise shifts the phase of a sine wave running along x, which bends the
                // stripes. With amplitude 0.1 and frequency 1, p = 0.5 at x = 2 gives 0.1 *
                // sin(2.05), about 0.089.
                float v = waveAmplitude * std::sin(waveFrequency * (waveAmplitude * p + float(x)));
                noiseImage_.set(x, key.height - 1 - y, engine::render::toPixel({v, v, v, 1}));
            }
    }
    return texture(noiseImage_, "mask noise");
}

engine::render::TexturePtr RandomMaskGenerator::GenerateMaskTexture() const {
    int w = std::max(1, textureWidth);
    Image image = Image::filled(w, std::max(1, textureHeight));
    // Every row is the same: clear at the sides, white over the middle half.
    for (int x = 0; x < w; ++x) {
        // For a width of 128, columns 0 to 31 and 97 to 127 are clear and 32 to 96 are white. A
        // width of 1 gives a single white column.
        bool outside = x < w / 4 || x > (3 * w) / 4;
        // With all bits off or all bits on, the order of the colour channels does not matter.
        image.pixels[static_cast<std::size_t>(x)] = outside ? 0u : 0xffffffffu;
    }
    // Row 0 is already painted and is the source of the copies, so the loop starts at 1.
    for (int y = 1; y < image.height; ++y)
        std::copy_n(image.pixels.begin(), w, image.pixels.begin() + std::ptrdiff_t(y) * w);
    return texture(image, "mask");
}
