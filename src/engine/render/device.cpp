/*
 * Keeps the last submitted frame and shows it on a window if there is one. A device without a
 * renderer is headless: it still stores frames and decodes their pictures, and capture rasterises
 * the stored frame through a software canvas, separate from the window's renderer. Size changes go
 * through one setter, which also updates the shared screen size.
 */
#include "engine/render/device.h"

#include "engine/render/backend/device_texture.h"
#include "engine/render/backend/sdl_draw.h"
#include "engine/render/image_ops.h"
#include "engine/render/screen.h"

#include <spdlog/spdlog.h>

namespace engine::render {

struct Device::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    int width = 0, height = 0;
    DrawList last;
    backend::DrawScratch scratch;
    backend::SoftwareCanvas canvas;

    // Sizes below one become one, so later divisions by the width or height can't meet zero.
    void setSize(int w, int h) {
        width = w > 0 ? w : 1;
        height = h > 0 ? h : 1;
        screen().width = width;
        screen().height = height;
    }
};

Device::Device(SDL_Window* window, bool vsync) : impl_(std::make_unique<Impl>()) {
    impl_->window = window;
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (vsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    impl_->renderer = SDL_CreateRenderer(window, -1, flags);
    if (!impl_->renderer) {
        spdlog::warn("no accelerated renderer ({}); drawing in software", SDL_GetError());
        impl_->renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    // Reached only when the software fallback has failed too. No renderer exists at this point, so
    // the throw leaves none to destroy.
    if (!impl_->renderer)
        throw std::runtime_error(std::string("cannot draw on the window: ") + SDL_GetError());
    SDL_SetRenderDrawBlendMode(impl_->renderer, SDL_BLENDMODE_BLEND);
    syncSize();
}

Device::Device(int width, int height) : impl_(std::make_unique<Impl>()) { impl_->setSize(width, height); }

Device::~Device() {
    if (impl_->renderer) {
        // Must come before the destroy call, which frees the renderer's textures; the texture
        // objects can live on and would otherwise keep dangling pointers to them.
        backend::DeviceTexture::forgetRenderer(impl_->renderer);
        SDL_DestroyRenderer(impl_->renderer);
    }
}

void Device::setVsync(bool on) {
    if (impl_->renderer) SDL_RenderSetVSync(impl_->renderer, on ? 1 : 0);
}

int Device::width() const { return impl_->width; }
int Device::height() const { return impl_->height; }
bool Device::headless() const { return impl_->renderer == nullptr; }

std::string Device::rendererName() const {
    SDL_RendererInfo info{};
    if (impl_->renderer && SDL_GetRendererInfo(impl_->renderer, &info) == 0 && info.name) return info.name;
    return "software";
}

void Device::resize(int width, int height) { impl_->setSize(width, height); }

void Device::syncSize() {
    if (!impl_->renderer) return;
    int w = 0, h = 0;
    // If the query fails the old size stands, and an unchanged size doesn't touch the screen.
    if (SDL_GetRendererOutputSize(impl_->renderer, &w, &h) == 0 && (w != impl_->width || h != impl_->height))
        impl_->setSize(w, h);
}

void Device::submit(const DrawList& list) {
    // A copy, so the caller may clear and refill its list while capture and lastBatchCount still
    // see this frame. It also holds the frame's textures alive until the next submit.
    impl_->last = list;
    // Pictures are decoded when first drawn, also with no window to upload them to, so that a frame
    // costs what it would on a window.
    backend::DeviceTexture::decodeDrawn(list);
    if (!impl_->renderer) return;
    backend::drawList(impl_->renderer, list, impl_->scratch, colors::black);
    SDL_RenderPresent(impl_->renderer);
}

// Draws the stored list again instead of reading the window back, so it works headless and over a
// transparent base, where the window uses black.
Image Device::capture() { return impl_->canvas.draw(impl_->last, impl_->width, impl_->height); }

int Device::lastBatchCount() const { return static_cast<int>(impl_->last.batches().size()); }

bool Device::savePng(const Image& image, const std::string& path) { return render::savePng(image, path); }

Image rasterise(const DrawList& list, int width, int height) {
    // One canvas for the whole run; never freed, since textures may outlive any owner at exit.
    static auto* canvas = new backend::SoftwareCanvas();
    return canvas->draw(list, width, height);
}

} // namespace engine::render
