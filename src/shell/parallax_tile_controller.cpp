/*
 * The tile's starting place is remembered once, and each frame the scaled offset of the content is
 * added to it.
 */
#include "shell/parallax_tile_controller.h"

void ParallaxTileController::start() {
    if (!scrollRect || !tileImage) return;
    contentRect = scrollRect->content;
    initialPosition = tileImage->rect().anchoredPosition;
}

void ParallaxTileController::update() {
    if (!scrollRect || !tileImage || !contentRect) return;
    // Working from the fixed start keeps rounding from piling up: content at 100 with factor 0.5
    // shifts the tile by 50.
    tileImage->rect().anchoredPosition = initialPosition + contentRect->anchoredPosition * parallaxFactor;
}
