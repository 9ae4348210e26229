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
    std::vector<float> positions; ///< snapped copies, for renderers that need whole pixels
};

/// Fills the target with the list's background over `under`, then draws the batches.
/// `wholePixels` rounds every corner to a pixel first: SDL's software renderer draws neighbouring
/// quads with float edges a pixel apart, which shows as seams in 9-sliced pictures.
void drawList(SDL_Renderer* renderer, const DrawList& list, DrawScratch& scratch, Color under,
              bool wholePixels = false);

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
