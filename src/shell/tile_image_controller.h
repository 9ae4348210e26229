#pragma once
/// A tiled picture whose sprite can be exchanged.

#include "engine/scene/component.h"
#include "engine/ui/image.h"

class TileImageController : public engine::Component {
public:
    engine::Ref<engine::ui::Image> image;
    engine::render::SpritePtr sprite;

    /// Shows `newSprite` tiled; nothing without a picture or a sprite.
    void ChangeSprite(engine::render::SpritePtr newSprite);
    void UpdateTileImage();

    void start() override { UpdateTileImage(); }
};
