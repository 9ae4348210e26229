#pragma once
/// The picture of a map object, read when the object is first shown: a location builds an object for
/// each of its items, and most stay hidden, so only what is placed is read from the disk.

#include "engine/render/assets.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string>

namespace placement {

class MapPicture : public engine::Component {
public:
    std::string picture; ///< the picture's name, "home/100"

    void awake() override {
        if (auto* sprite = object().find<engine::render::SpriteRenderer>(); sprite && !sprite->sprite())
            sprite->setSprite(engine::render::assets().sprite(picture));
    }
};

} // namespace placement
