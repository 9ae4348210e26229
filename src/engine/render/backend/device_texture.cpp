/*
 * Keeps a picture's pixels at up to three sizes and its SDL textures for each renderer. Drawing
 * goes through `on`, which takes pixels from `level`, uploads them and lets them go if a source
 * file can supply them again. `adopt` and `decodeDrawn` put pixels in place beforehand, so that
 * `on` has only to upload. Uploads carry the version they were made from, which is how `replace`
 * makes them stale, and a registry of textures lets `forgetRenderer` find those of one renderer.
 */
#include "engine/render/backend/device_texture.h"

#include "engine/render/draw_list.h"
#include "engine/render/image_ops.h"

#include <SDL.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <thread>
#include <unordered_map>

namespace engine::render::backend {

namespace {

/// Every texture that has uploads, so that a renderer going away can take them back. Never freed:
/// textures held by statics may outlive everything else at exit.
std::vector<DeviceTexture*>& registry() {
    static auto* all = new std::vector<DeviceTexture*>();
    return *all;
}

std::string levelPath(const std::string& source, int level) {
    std::string suffix = level == 1 ? "@2" : "@4";
    auto dot = source.rfind('.');
    auto slash = source.find_last_of('/');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return source + suffix;
    return source.substr(0, dot) + suffix + source.substr(dot);
}

} // namespace

TextureCounters& textureCounters() {
    static TextureCounters c;
    return c;
}

DeviceTexture::DeviceTexture(Image image, std::string textureName, int levelCount, std::string source)
    : source_(std::move(source)) {
    width = image.width;
    height = image.height;
    name = std::move(textureName);
    levels = std::clamp(levelCount, 1, 3);
    levels_[0] = std::move(image);
}

DeviceTexture::DeviceTexture(int w, int h, std::string textureName, int levelCount, std::string source)
    : made_{false, false, false}, source_(std::move(source)) {
    width = w;
    height = h;
    name = std::move(textureName);
    levels = std::clamp(levelCount, 1, 3);
}

// Also leaves the registry, which holds plain pointers.
DeviceTexture::~DeviceTexture() { dropUploads(); }

// Returns a reference into `levels_`, good only until that level is let go or replaced. With no
// smaller files beside the source, level 2 asks for level 1, which asks for level 0, and each is
// halved on the way back.
const Image& DeviceTexture::level(int index) {
    index = std::clamp(index, 0, levels - 1);
    auto li = static_cast<std::size_t>(index);
    if (made_[li]) return levels_[li];
    Image made;
    if (index == 0) {
        // A picture that waited with its size only: its file is read now.
        if (auto loaded = loadImage(source_)) made = std::move(*loaded);
        ++textureCounters().fullSizesDecoded;
        if (made.empty())
            spdlog::error("the picture {} cannot be read from {}", name, source_);
        else if (made.width != width || made.height != height)
            spdlog::error("the picture {} is {} × {} now, not {} × {}", name, made.width, made.height, width,
                          height);
    } else {
        // A smaller size is read from beside the source without the bigger one, or made from it.
        if (!source_.empty()) {
            if (auto loaded = loadImage(levelPath(source_, index))) {
                made = std::move(*loaded);
                ++textureCounters().levelsLoaded;
            }
        }
        if (made.empty()) {
            // Noted before the call below, which marks the bigger level as made. A level that was
            // already held stays; one read just for this is let go.
            const bool held = made_[li - 1];
            made = halfSize(level(index - 1));
            ++textureCounters().levelsMade;
            if (!held) letGo(li - 1); // read only to make this one
        }
    }
    levels_[li] = std::move(made);
    // Set for an empty result too, so a file that failed is not opened again whenever this level
    // is asked for.
    made_[li] = true;
    return levels_[li];
}

// Uses no texture's state, so the worker thread can call it. Level 2 tries its own file, then
// level 1's, then the full picture, halving once for each step back up.
Image DeviceTexture::readLevel(const std::string& source, int index) {
    if (source.empty()) return {};
    if (index <= 0) {
        auto loaded = loadImage(source);
        return loaded ? std::move(*loaded) : Image{};
    }
    if (auto loaded = loadImage(levelPath(source, index))) return std::move(*loaded);
    Image bigger = readLevel(source, index - 1);
    return bigger.empty() ? bigger : halfSize(bigger);
}

void DeviceTexture::adopt(int index, Image pixels) {
    index = std::clamp(index, 0, levels - 1);
    auto li = static_cast<std::size_t>(index);
    if (hasLevel(index) || pixels.empty()) return; // made or uploaded meanwhile
    // A full size that differs from the known one is dropped here; `level` reads the file again
    // when needed and logs the difference.
    if (index == 0 && (pixels.width != width || pixels.height != height)) return;
    levels_[li] = std::move(pixels);
    made_[li] = true;
}

// A current upload on any renderer counts, even after the pixels were let go, so an uploaded
// picture is not decoded again ahead of drawing.
bool DeviceTexture::hasLevel(int index) const {
    auto li = static_cast<std::size_t>(std::clamp(index, 0, levels - 1));
    if (made_[li]) return true;
    for (const auto& u : uploads_)
        if (u.textures[li] && u.versions[li] == version_) return true;
    return false;
}

bool DeviceTexture::holdsPixels(int index) const {
    return made_[static_cast<std::size_t>(std::clamp(index, 0, levels - 1))];
}

Image DeviceTexture::pixels() {
    if (made_[0] || source_.empty()) return level(0);
    ++textureCounters().fullSizesDecoded;
    // Read into a temporary, so one look at the pixels does not leave the full size in memory.
    Image read = readLevel(source_, 0);
    if (read.width != width || read.height != height) return level(0); // reported there
    return read;
}

void DeviceTexture::letGo(std::size_t index) {
    // Without a source these pixels are the only copy, so they stay.
    if (source_.empty()) return;
    levels_[index] = {};
    made_[index] = false;
}

void DeviceTexture::replace(Image image) {
    width = image.width;
    height = image.height;
    levels_[0] = std::move(image);
    made_[0] = true;
    for (std::size_t i = 1; i < levels_.size(); ++i) {
        levels_[i] = {};
        made_[i] = false;
    }
    source_.clear(); // the files beside the source no longer match
    // Old uploads are kept for now: `on` sees their version differ at the next drawing and fills
    // them again.
    ++version_;
}

SDL_Texture* DeviceTexture::on(SDL_Renderer* renderer, int levelIndex) {
    levelIndex = std::clamp(levelIndex, 0, levels - 1);
    auto li = static_cast<std::size_t>(levelIndex);
    Upload* up = nullptr;
    for (auto& u : uploads_)
        if (u.renderer == renderer) up = &u;
    if (!up) {
        up = &uploads_.emplace_back();
        up->renderer = renderer;
        listUploads();
    }
    SDL_Texture*& tex = up->textures[li];
    if (tex && up->versions[li] == version_) return tex;

    const Image& im = level(levelIndex);
    if (im.empty()) return nullptr;
    int tw = 0, th = 0;
    // A stale texture of the same size is reused; SDL cannot resize one, so another size needs a
    // new one.
    if (tex && SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th) == 0 &&
        (tw != im.width || th != im.height)) {
        SDL_DestroyTexture(tex);
        tex = nullptr;
    }
    if (!tex) {
        tex = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, im.width,
                                im.height);
        if (!tex) return nullptr;
        SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(tex, SDL_ScaleModeLinear);
    }
    // The pitch is in bytes, 4 for each pixel: a picture 100 wide has rows of 400.
    SDL_UpdateTexture(tex, nullptr, im.pixels.data(), im.width * 4);
    up->versions[li] = version_;
    ++textureCounters().uploads;
    // `im` may refer to an emptied image after this, so it must not be used below.
    letGo(li);
    return tex;
}

void DeviceTexture::listUploads() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int>(registry().size());
    registry().push_back(this);
}

void DeviceTexture::dropUploads() {
    for (auto& u : uploads_)
        for (SDL_Texture* t : u.textures)
            if (t) SDL_DestroyTexture(t);
    uploads_.clear();
    if (registryIndex_ >= 0) {
        auto& all = registry();
        // The last entry fills the gap: taking out index 1 of 4 moves entry 3 there and corrects
        // its index. When this texture is itself the last, the lines write to itself, so -1 must
        // be set afterwards.
        all[static_cast<std::size_t>(registryIndex_)] = all.back();
        all.back()->registryIndex_ = registryIndex_;
        all.pop_back();
        registryIndex_ = -1;
    }
}

void DeviceTexture::decodeDrawn(const DrawList& list) {
    // Each picture with the levels it lacks, in the order first drawn; one picture is decoded by one
    // thread, since its smaller sizes may be made from its bigger ones.
    std::vector<std::pair<DeviceTexture*, unsigned>> pending;
    std::unordered_map<DeviceTexture*, std::size_t> slot;
    for (const auto& b : list.batches()) {
        auto* t = dynamic_cast<DeviceTexture*>(b.texture.get());
        if (!t || t->hasLevel(b.level)) continue;
        auto [at, added] = slot.try_emplace(t, pending.size());
        if (added) pending.emplace_back(t, 0u);
        // One bit for each level: levels 0 and 2 give 1 | 4 = 5.
        pending[at->second].second |= 1u << std::clamp(b.level, 0, t->levels - 1);
    }
    if (pending.empty()) return;
    std::atomic<std::size_t> next{0};
    auto work = [&pending, &next] {
        // The atomic counter gives each index to one thread, so no two threads work on the same
        // picture.
        for (std::size_t i; (i = next++) < pending.size();) {
            auto [t, levels] = pending[i];
            // An exception that left a helper thread would end the program.
            try {
                // Bigger levels go first, so a smaller one without its own file is made from
                // pixels already held.
                for (int l = 0; l < 3; ++l)
                    if (levels & (1u << l)) t->level(l);
            } catch (const std::exception& e) {
                // Left for the drawing to ask again.
                spdlog::error("the picture {} was not decoded: {}", t->name, e.what());
            }
        }
    };
    // The calling thread works too, so one core is left for it: 8 cores give 3 helpers, 2 give 1,
    // and an unknown count gives none. Two pictures start one helper at most.
    static const std::size_t helpers = std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1);
    std::vector<std::thread> threads;
    for (std::size_t h = 0; h < helpers && h + 1 < pending.size(); ++h) threads.emplace_back(work);
    work();
    for (auto& t : threads) t.join();
}

// Call this before destroying the renderer: SDL frees a renderer's textures with it, which would
// leave the pointers here dangling.
void DeviceTexture::forgetRenderer(SDL_Renderer* renderer) {
    for (DeviceTexture* t : registry()) {
        auto& ups = t->uploads_;
        for (auto& u : ups)
            if (u.renderer == renderer)
                for (SDL_Texture*& tex : u.textures)
                    if (tex) {
                        SDL_DestroyTexture(tex);
                        tex = nullptr;
                    }
        // The picture stays in the registry even with no uploads left, so the list does not change
        // during this walk.
        std::erase_if(ups, [&](const Upload& u) { return u.renderer == renderer; });
    }
}

} // namespace engine::render::backend
