#pragma once
/// The drawing device: turns a frame's draw list into pixels, on a window through SDL's GPU renderer
/// or, with no display, in memory for screenshots. The window itself is made elsewhere.

#include "engine/render/draw_list.h"

#include <memory>
#include <string>

struct SDL_Window;

namespace engine::render {

class Device {
public:
    /// Draws on `window` (accelerated where possible, software otherwise) and follows its size.
    explicit Device(SDL_Window* window, bool vsync = true);
    /// No window: frames are kept and rasterised in memory only when captured.
    Device(int width, int height);
    ~Device();
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    // Size, in window pixels; the screen follows it.
    int width() const;
    int height() const;
    void resize(int width, int height);
    /// One frame per screen refresh, or as fast as the loop runs; nothing for a headless device.
    void setVsync(bool on);
    /// Takes the window's current drawable size (after the user resized it).
    void syncSize();
    bool headless() const;
    /// The SDL renderer in use ("software" when headless).
    std::string rendererName() const;

    // Frames
    /// Shows a frame (windowed) and keeps it for `capture`.
    void submit(const DrawList& list);
    /// The last frame submitted, rasterised in memory at the device's size.
    Image capture();
    /// The batches and triangles of the last frame submitted.
    int lastBatchCount() const;

    static bool savePng(const Image& image, const std::string& path);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

/// Rasterises `list` into a `width` × `height` picture in memory, over transparent black.
Image rasterise(const DrawList& list, int width, int height);

} // namespace engine::render
