#pragma once
/// Submits a draw list to an SDL renderer: one geometry call per batch, clip rectangles as set.

#include "engine/render/draw_list.h"

#include <SDL.h>

#include <vector>

namespace engine::render::backend {

/// Buffers kept from frame to frame so that drawing allocates nothing once warm.
struct DrawScratch {
    std::vector<SDL_Color> colors;
    std::vector<int> indices;
};

/// Fills the target with the list's background over `under`, then draws the batches.
void drawList(SDL_Renderer* renderer, const DrawList& list, DrawScratch& scratch, Color under);

/// A surface with a software renderer on it, for drawing with no display.
class SoftwareCanvas {
public:
    SoftwareCanvas() = default;
    ~SoftwareCanvas();
    SoftwareCanvas(const SoftwareCanvas&) = delete;
    SoftwareCanvas& operator=(const SoftwareCanvas&) = delete;

    Image draw(const DrawList& list, int width, int height);

private:
    void release();
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    DrawScratch scratch_;
};

} // namespace engine::render::backend
