#pragma once
/// RandomMaskGenerator: paints three pictures for its sprite's material once a second: a flat base
/// colour ("_BaseTex"), rippling grey noise ("_NoiseTex") and a mask that shows only the middle half
/// of the width ("_MaskTex").

#include "engine/render/texture.h"
#include "engine/scene/component.h"

class RandomMaskGenerator : public engine::Component {
public:
    static constexpr double refreshSeconds = 1;

    // Set on the scene object
    int textureWidth = 128;
    int textureHeight = 512;
    float noiseScale = 0.1f;
    float waveAmplitude = 0.1f;
    float waveFrequency = 1;
    engine::Color baseColor{0, 0.5f, 0.7f, 1};

    // The pictures last made
    engine::render::TexturePtr baseTexture;
    engine::render::TexturePtr noiseTexture;
    engine::render::TexturePtr maskTexture;
    double lastUpdateTime = 0; ///< game time of the last refresh

    void start() override;
    void update() override;

    // Painting
    /// Makes all three pictures again, in place of the old ones.
    void GenerateTextures();
    /// Gives the pictures to each of the three parameters that the sprite's material has.
    void ApplyTexturesToMaterial();
    engine::render::TexturePtr GenerateBaseTexture() const;
    engine::render::TexturePtr GenerateNoiseTexture() const;
    engine::render::TexturePtr GenerateMaskTexture() const;

private:
    /// The noise depends only on the settings: it is painted again only when they change.
    struct NoiseKey {
        int width, height;
        float scale, amplitude, frequency;
        bool operator==(const NoiseKey&) const = default;
    };
    mutable NoiseKey noiseKey_{};
    mutable engine::render::Image noiseImage_;
};
