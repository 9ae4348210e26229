#pragma once
/// Where sprite-swapping tracks get their pictures: a function from sprite name to sprite, set once by
/// the game when its pictures are ready.

#include "engine/render/texture.h"

#include <functional>
#include <string>

namespace engine::anim {

using SpriteSource = std::function<render::SpritePtr(const std::string&)>;

void setSpriteSource(SpriteSource source);
/// The sprite of this name, or null (reported as missing) when there is none or no source is set.
render::SpritePtr findSprite(const std::string& name);

} // namespace engine::anim
