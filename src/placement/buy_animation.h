#pragma once
/// BuyAnimation: the blink of a newly placed item. Every picture of the item's map object fades to
/// about a third and back, three times in three seconds, and ends fully opaque and untinted. It lives
/// on an interface object that outlasts the location scenes; its routines stop where they are when
/// the component is switched off.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"
#include "engine/scene/routine.h"

class BuyAnimation : public engine::Component {
public:
    static constexpr float lowAlpha = 0.35294f; ///< the faintest the pictures get
    static constexpr float halfStep = 0.5f;     ///< seconds of one fade, out or in
    static constexpr int phases = 6;            ///< out, in, out, in, out, in

    /// Hands `id` and the view's offset to `AddPlayBuy`, then blinks the map object of `id`: each direct
    /// child with a sprite, unless the object carries `TagNotAnimation`. When the object belongs to a
    /// location scene that is no longer loaded, that scene is loaded in place of the current one.
    void AnimationPlay(int id, engine::Vec3 ScenePosition);

    /// The blink of one picture.
    static engine::Routine StartBuyAnimation(engine::Ref<engine::render::SpriteRenderer> target);

    void onDisable() override { stopAllRoutines(); }
};
