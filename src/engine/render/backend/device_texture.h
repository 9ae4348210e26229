#pragma once
/// The texture behind every `Texture` the engine makes: its pixels at up to three sizes, and the
/// copies it has uploaded to each SDL renderer that drew it. Only the render backend sees it.
///
/// A texture read from a file may wait with only its size known: each size level is decoded when it
/// is first asked for (drawn, uploaded or read), from its own file where there is one, so that a
/// picture that is held but never drawn costs no decoding, and one drawn small never decodes its full
/// size. Once a level of such a texture is uploaded its pixels are let go, the renderer's copy being
/// the one that draws; they are read from the file again if another renderer needs them (a new
/// canvas, a lost device) or someone reads them. Pixels made in memory have no file and stay.

#include "engine/render/texture.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::render {
class DrawList;
}

namespace engine::render::backend {

class DeviceTexture : public Texture {
public:
    /// `source` is the file it came from, beside which smaller sizes may wait ("name@2.png").
    DeviceTexture(Image image, std::string textureName, int levelCount, std::string source = {});
    /// A `width` × `height` picture whose pixels stay in `source` until a level is first asked for.
    DeviceTexture(int width, int height, std::string textureName, int levelCount, std::string source);
    ~DeviceTexture() override;
    DeviceTexture(const DeviceTexture&) = delete;
    DeviceTexture& operator=(const DeviceTexture&) = delete;

    /// The pixels at one size level, made on first use (loaded beside the source, or box-filtered).
    const Image& level(int index);
    /// Whether the level draws with no decoding: its pixels are in memory or uploaded already.
    bool hasLevel(int index) const override;
    /// Whether the level's pixels themselves are in memory.
    bool holdsPixels(int index) const;
    /// A copy of the full-size pixels; read from the file, and not kept, when they are not in memory.
    Image pixels();
    /// The file the pixels wait in; empty for a texture made from pixels.
    const std::string& source() const { return source_; }
    /// The pixels of size level `index` of the picture in the file `source`, read as `level` would
    /// read them, without any texture: safe on any thread. Empty when the file cannot be read.
    static Image readLevel(const std::string& source, int index);
    /// Takes `pixels` read by `readLevel` as its level `index`, unless that level draws already.
    void adopt(int index, Image pixels);
    /// New pixels; smaller levels are made again when next needed.
    void replace(Image image);

    /// This texture on `renderer` at `levelIndex`, uploaded or refreshed as needed; null on failure.
    SDL_Texture* on(SDL_Renderer* renderer, int levelIndex);
    /// Forgets every upload to `renderer`, which is about to go (it frees its own textures).
    static void forgetRenderer(SDL_Renderer* renderer);
    /// Decodes the size levels that `list` draws and that are not in memory yet, several pictures at
    /// once on helper threads, so that a scene's first frame does not read its pictures one by one.
    static void decodeDrawn(const DrawList& list);

private:
    struct Upload {
        SDL_Renderer* renderer = nullptr;
        std::array<SDL_Texture*, 3> textures{};
        std::array<std::uint64_t, 3> versions{};
    };
    void listUploads();
    void dropUploads();
    /// Lets go of a level's pixels where the file can give them again.
    void letGo(std::size_t index);

    std::array<Image, 3> levels_;
    std::array<bool, 3> made_{true, false, false};
    std::string source_;
    std::uint64_t version_ = 1;
    std::vector<Upload> uploads_;
    int registryIndex_ = -1;
};

/// Sizes made and uploads done since the start, for tests that check the lazy paths.
struct TextureCounters {
    std::atomic<int> levelsMade = 0;
    std::atomic<int> levelsLoaded = 0;
    std::atomic<int> uploads = 0;
    std::atomic<int> fullSizesDecoded = 0; ///< full-size pixels read from a file when first asked for
};
TextureCounters& textureCounters();

} // namespace engine::render::backend
