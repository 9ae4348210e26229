/*
 * Replays a draw list on an SDL renderer, and runs the same code over an in-memory surface to
 * produce an Image. The free function clears the target, converts all vertex colours, then walks
 * the batches in order, changing the clip only when it differs and asking each texture for its
 * copy on this renderer. The canvas keeps its surface, renderer and uploaded textures between
 * calls of equal size, and rebuilds them when the size changes.
 */
#include "engine/render/backend/sdl_draw.h"

#include "engine/render/backend/device_texture.h"

#include <spdlog/spdlog.h>

#include <cmath>
#include <cstring>

namespace engine::render::backend {

namespace {

Uint8 channel(float v) { return static_cast<Uint8>(clamp01(v) * 255.0f + 0.5f); }

SDL_Rect pixelRect(const ClipRect& c) {
    int x0 = static_cast<int>(std::floor(c.x)), y0 = static_cast<int>(std::floor(c.y));
    int x1 = static_cast<int>(std::ceil(c.x + c.width)), y1 = static_cast<int>(std::ceil(c.y + c.height));
    return {x0, y0, x1 - x0, y1 - y0};
}

} // namespace

void drawList(SDL_Renderer* renderer, const DrawList& list, DrawScratch& scratch, Color under,
              bool wholePixels) {
    // The background over what lies under it, straight alpha, as blending would leave it.
    Color bg = list.background();
    // Each colour is weighted by its alpha and the sum divided by the resulting alpha, which turns
    // it back to straight alpha. A half-transparent background over opaque black gives alpha 1 and
    // half the colour; over clear it keeps its own colour and alpha. When both are fully
    // transparent the division is skipped.
    float a = clamp01(bg.a), ua = clamp01(under.a);
    float outA = a + ua * (1 - a);
    Color fill = outA > 0 ? Color{(Vec3(bg) * a + Vec3(under) * ua * (1 - a)) / outA, outA} : colors::clear;
    SDL_SetRenderDrawColor(renderer, channel(fill.r), channel(fill.g), channel(fill.b), channel(fill.a));
    SDL_RenderClear(renderer);

    const auto& vertices = list.vertices();
    const auto& indices = list.indices();
    // Converted for the whole list at once, so a batch finds its colours at the same firstVertex
    // offset as its vertices.
    scratch.colors.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Color& c = vertices[i].color;
        scratch.colors[i] = {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
    }
    if (wholePixels) {
        scratch.positions.resize(vertices.size() * 2);
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            scratch.positions[i * 2] = std::round(vertices[i].position.x);
            scratch.positions[i * 2 + 1] = std::round(vertices[i].position.y);
        }
    }

    // These two mirror the renderer's clip state for the loop below. The reset that follows makes
    // them true at the start, as a renderer keeps its clip rectangle from one use to the next.
    bool clipping = false;
    SDL_Rect clip{};
    SDL_RenderSetClipRect(renderer, nullptr);
    for (const auto& b : list.batches()) {
        if (b.indexCount <= 0) continue;
        if (b.clipped) {
            SDL_Rect r = pixelRect(b.clip);
            // Compared after rounding, so float clips that land on the same pixels cost no second
            // call. SDL_Rect is four ints, which lets memcmp compare it whole.
            if (!clipping || std::memcmp(&r, &clip, sizeof r) != 0) SDL_RenderSetClipRect(renderer, &r);
            clip = r;
            clipping = true;
        } else if (clipping) {
            SDL_RenderSetClipRect(renderer, nullptr);
            clipping = false;
        }

        SDL_Texture* texture = nullptr;
        if (b.texture) {
            auto* dt = dynamic_cast<DeviceTexture*>(b.texture.get());
            if (!dt) continue;
            // May decode and upload the level now. If that fails, this batch alone is dropped; a
            // null texture reaching the draw call below therefore means flat colour.
            texture = dt->on(renderer, b.level);
            if (!texture) continue;
        }

        // Indices relative to the batch's own vertices, so that SDL looks at those only.
        scratch.indices.resize(static_cast<std::size_t>(b.indexCount));
        // Stored indices count from the start of the list. With firstVertex 40, a stored 42
        // becomes 2, matching the pointers below, which begin at vertex 40.
        const int* src = indices.data() + b.firstIndex;
        for (int i = 0; i < b.indexCount; ++i)
            scratch.indices[static_cast<std::size_t>(i)] = src[i] - b.firstVertex;

        const Vertex* v = vertices.data() + b.firstVertex;
        // Snapped positions are packed two floats to a vertex, hence the doubled offset and the
        // short stride; otherwise SDL steps over whole Vertex records. Colours and UVs are read
        // the same way in both cases.
        const float* xy = wholePixels ? scratch.positions.data() + static_cast<std::size_t>(b.firstVertex) * 2
                                      : &v->position.x;
        int xyStride = wholePixels ? static_cast<int>(2 * sizeof(float)) : static_cast<int>(sizeof(Vertex));
        if (SDL_RenderGeometryRaw(renderer, texture, xy, xyStride, scratch.colors.data() + b.firstVertex,
                                  sizeof(SDL_Color), &v->uv.x, sizeof(Vertex), b.vertexCount,
                                  scratch.indices.data(), b.indexCount, sizeof(int)) != 0) {
            // One warning for the life of the process, since a failing batch would likely fail
            // again on the next frame; the remaining batches are still tried.
            static bool told = false;
            if (!told) spdlog::warn("drawing a batch failed: {}", SDL_GetError());
            told = true;
        }
    }
    if (clipping) SDL_RenderSetClipRect(renderer, nullptr);
}

SoftwareCanvas::~SoftwareCanvas() { release(); }

// Uploads are forgotten first because destroying the renderer frees its textures, and the surface
// goes last because the renderer draws into it. Nulling both pointers lets this run again, from
// the destructor or after a half-failed setup.
void SoftwareCanvas::release() {
    if (renderer_) {
        DeviceTexture::forgetRenderer(renderer_);
        SDL_DestroyRenderer(renderer_);
    }
    if (surface_) SDL_FreeSurface(surface_);
    renderer_ = nullptr;
    surface_ = nullptr;
}

Image SoftwareCanvas::draw(const DrawList& list, int width, int height) {
    if (width <= 0 || height <= 0) return {};
    // A new size needs a new surface and renderer, so every texture must be uploaded again;
    // alternating between two sizes pays that on each call.
    if (!surface_ || surface_->w != width || surface_->h != height) {
        release();
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface_) return {};
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
        if (!renderer_) {
            release();
            return {};
        }
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    drawList(renderer_, list, scratch_, colors::clear, true);
    // SDL queues draw commands, so without the flush the surface could be read before they have
    // run.
    SDL_RenderFlush(renderer_);

    Image out = Image::filled(width, height);
    SDL_LockSurface(surface_);
    // Copied row by row because the surface's pitch may be larger than width * 4 bytes, while the
    // image's rows are packed.
    for (int y = 0; y < height; ++y)
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * width],
                    static_cast<const char*>(surface_->pixels) +
                        static_cast<std::ptrdiff_t>(y) * surface_->pitch,
                    static_cast<std::size_t>(width) * 4);
    SDL_UnlockSurface(surface_);
    return out;
}

} // namespace engine::render::backend
