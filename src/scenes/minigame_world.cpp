// The mini-game scenes' shared steps in their worlds.

#include "scenes/minigame_world.h"

#include "engine/render/sprite_renderer.h"

namespace scenes {

// The child's local depth is 0, level with its parent, so `order` is what layers sprites added
// here over one another.
engine::Object& addSprite(engine::Object& parent, const std::string& name, const std::string& picture,
                          engine::Vec2 at, int order) {
    auto& o = parent.addChild(name);
    o.localPosition = {at.x, at.y, 0};
    o.add<engine::render::SpriteRenderer>(picture).sortingOrder = order;
    return o;
}

engine::anim::Clip breathe(float period, float low, float high) {
    using engine::anim::Key;
    using engine::anim::Property;
    engine::anim::Clip clip("Breathe");
    clip.length(period).loop(engine::anim::Loop::Loop);
    // The last key repeats the first, so the loop restarts without a jump: period 2, low 1 and
    // high 1.1 give scales 1, 1.1 and 1 at 0, 1 and 2 seconds.
    for (auto [t, s] : {std::pair{0.0f, low}, {period / 2, high}, {period, low}}) {
        clip.key("", Property::ScaleX, Key{t, s, {}, true, true});
        clip.key("", Property::ScaleY, Key{t, s, {}, true, true});
    }
    return clip;
}

} // namespace scenes
