/*
 * Runs the timed blending of one drink and the button press that begins it. StartBlend zeroes the
 * counters, then sets off three timed repeats and the LerpRainbow routine, which tints the liquid
 * frames while the repeats switch them on and off. The tick count in Blender decides when blades
 * and liquid come to rest; StopBlend cuts everything short and hides the liquid. The static index
 * picks the colour, so it has to be set before StartBlend.
 */
#include "minigames/blender/blender_animation.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "minigames/blender/yogurt_rating.h"
#include "shell/math_anim_function.h"

#include <algorithm>

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
    if (auto* p = o.tryGet()) p->setActive(on);
}

} // namespace

engine::Color BlenderAnimation::drinkColor(int key) {
    static constexpr std::array<std::array<int, 3>, 15> rgb{{{250, 209, 123},
                                                             {241, 117, 100},
                                                             {177, 186, 76},
                                                             {123, 74, 94},
                                                             {232, 221, 140},
                                                             {254, 155, 26},
                                                             {182, 139, 113},
                                                             {145, 140, 72},
                                                             {227, 179, 167},
                                                             {190, 200, 153},
                                                             {200, 162, 126},
                                                             {221, 185, 125},
                                                             {222, 185, 165},
                                                             {208, 198, 162},
                                                             {188, 183, 128}}};
    // Keys out of range take the nearest end: 0 gives the first colour, 20 the fifteenth. Key 2
    // reads position 1, {241, 117, 100}.
    int k = std::clamp(key, 1, 15) - 1;
    const auto& c = rgb[static_cast<std::size_t>(k)];
    return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
}

// A k that matches no frame, such as -1 or one past the end, hides them all.
void BlenderAnimation::showOnly(const std::vector<engine::Ref<engine::Object>>& frames, int k) {
    for (std::size_t n = 0; n < frames.size(); ++n) show(frames[n], static_cast<int>(n) == k);
}

void BlenderAnimation::StartBlend() {
    i = 0;
    j = 0;
    ticks_ = 0;
    counterRepiting = 0;
    blending_ = true;
    invokeRepeating(&BlenderAnimation::Blender, 0.01f, step);
    invokeRepeating(&BlenderAnimation::Liquid, 0.01f, step);
    invokeRepeating(&BlenderAnimation::DisableIngrid, 0.01f, step);
    // LerpRainbow moves on from whatever colour the frames have, so the last drink's tint has to
    // go first.
    for (auto& f : liquid)
        if (auto* o = f.tryGet())
            if (auto* s = o->find<engine::render::SpriteRenderer>()) s->color = {1, 1, 1, 1};
    tint_ = run(LerpRainbow());
    if (auto* clips = find<engine::anim::Animation>()) clips->play("Blend");
    if (auto* c = object().findChild("Blend Sound"))
        if (auto* s = c->find<engine::audio::AudioSource>()) s->play();
}

void BlenderAnimation::Blender() {
    // Time is derived from whole ticks, not summed, so rounding errors do not pile up. 5.0 / 0.1 +
    // 0.5 truncates to 50: ticks 1 to 50 show frames and the 51st ends the blend.
    ++ticks_;
    counterRepiting = static_cast<float>(ticks_) * step;
    // The rating takes its last sample on the call before; both end on the same tick.
    if (ticks_ > static_cast<int>(seconds / step + 0.5f)) {
        // Blended: the blades rest and the drink stands still in the jar.
        cancelInvoke(&BlenderAnimation::Blender);
        cancelInvoke(&BlenderAnimation::Liquid);
        showOnly(blender, 0);
        showOnly(liquid, std::min(restingLiquid, static_cast<int>(liquid.size()) - 1));
        counterRepiting = 0;
        ticks_ = 0;
        blending_ = false;
        if (auto* clips = find<engine::anim::Animation>()) clips->play("Rest");
        return;
    }
    int frames = static_cast<int>(blender.size());
    // Comes after the end check, so a blend without blade frames still finishes, and before the
    // modulo, which would divide by zero.
    if (frames == 0) return;
    if (i >= frames) i = 0;
    // Now and then a frame is skipped, so the whirl never looks like a loop.
    if (j == 3) i = (i + 1) % frames;
    showOnly(blender, i);
    ++i;
}

void BlenderAnimation::Liquid() {
    if (liquid.empty()) return;
    // j is left one past the frame last shown, so it can equal the list's size here and must wrap
    // before use. Blender reads the same j.
    if (j >= static_cast<int>(liquid.size())) j = 0;
    showOnly(liquid, j);
    ++j;
}

void BlenderAnimation::DisableIngrid() {
    for (auto& o : ingrid) show(o, false);
}

engine::Routine BlenderAnimation::LerpRainbow() {
    engine::Color target = drinkColor(index);
    float t = 0;
    while (t < 1) {
        co_await engine::nextFrame();
        t += engine::time().deltaTime / seconds;
        float share = std::clamp(MathAnimFunction::EasingInverseSquare(std::min(t, 1.0f)), 0.0f, 1.0f);
        for (std::size_t k = 0; k < liquid.size() && k < 8; ++k)
            if (auto* o = liquid[k].tryGet())
                if (auto* s = o->find<engine::render::SpriteRenderer>()) {
                    engine::Color c = s->color;
                    // Each step starts from the colour reached so far, not from white, so the
                    // shares compound: from 1.0 towards 0.5, two shares of 0.5 give 0.75, then
                    // 0.625.
                    s->color = {c.r + (target.r - c.r) * share, c.g + (target.g - c.g) * share,
                                c.b + (target.b - c.b) * share, c.a + (target.a - c.a) * share};
                }
    }
}

void BlenderAnimation::StopBlend() {
    counterRepiting = 0;
    ticks_ = 0;
    blending_ = false;
    cancelInvoke(&BlenderAnimation::Blender);
    cancelInvoke(&BlenderAnimation::Liquid);
    cancelInvoke(&BlenderAnimation::DisableIngrid);
    // Left running, the routine would tint the frames again after they are set back to white
    // below.
    stop(tint_);
    for (auto& f : liquid)
        if (auto* o = f.tryGet()) {
            if (auto* s = o->find<engine::render::SpriteRenderer>()) s->color = {1, 1, 1, 1};
            o->setActive(false);
        }
    showOnly(blender, 0);
}

void StartButtonYogurt::awake() {
    if (auto* s = find<engine::render::SpriteRenderer>()) startColor = s->color;
}

// RecipeBlender::StartForce brightens the button and enables its collider; a press undoes both, so
// a second press does nothing until the button is lit again.
void StartButtonYogurt::onPress(const engine::Touch&) {
    auto* c = find<engine::Collider>();
    if (c && !c->enabled()) return;
    if (auto* a = blenderAnimation.tryGet()) a->StartBlend();
    if (auto* r = yogurtRatingSistem.tryGet()) r->StartFixingRating();
    if (auto* s = find<engine::render::SpriteRenderer>()) s->color = startColor;
    if (c) c->setEnabled(false);
}
