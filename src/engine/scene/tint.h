#pragma once
/// Components whose colour or picture clips and effects can change, whatever they draw.

#include "engine/render/texture.h"
#include "engine/scene/math.h"

namespace engine {

/// Anything drawn with a colour: sprites, interface pictures and texts, world text.
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tint() const = 0;
    virtual void setTint(Color c) = 0;
};

/// Anything that shows one sprite: world sprites and interface pictures.
class SpriteHolder {
public:
    virtual ~SpriteHolder() = default;
    virtual render::SpritePtr sprite() const = 0;
    virtual void setSprite(render::SpritePtr s) = 0;
};

} // namespace engine
