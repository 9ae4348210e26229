/*
 * Shows a sprite as a repeating tile; an empty new sprite is ignored, so the one shown before
 * stays.
 */
#include "shell/tile_image_controller.h"

void TileImageController::ChangeSprite(engine::render::SpritePtr newSprite) {
    if (!image || !newSprite) return;
    sprite = std::move(newSprite);
    UpdateTileImage();
}

void TileImageController::UpdateTileImage() {
    if (!image || !sprite) return;
    image->setSprite(sprite);
    image->type = engine::ui::Image::Type::Tiled;
}
