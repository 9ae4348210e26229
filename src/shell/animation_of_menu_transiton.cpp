/*
 * Fades the transition panel's pictures and texts in at each enable, and out again on
 * `StopAnimation` or after `StartAnimation` has loaded a scene. `awake` records the colours that
 * the fade out later paints with, so it has to run first. Separately, `PlayAnim2` alternates two
 * background clips, keeping its turn in `check`.
 */
#include "shell/animation_of_menu_transiton.h"

#include "engine/scene/world.h"
#include "platform/log.h"
#include "shell/stat.h"

namespace {
const platform::Log logger("MenuTransition");
}

void AnimationOfMenuTransiton::awake() {
    IStart.clear();
    TStart.clear();
    // An unset picture still adds a white entry, so that `IStart[i]` belongs to `_images[i]`; the
    // texts work the same way.
    for (auto& image : _images) IStart.push_back(image ? image->color : engine::colors::white);
    for (auto& text : _texts) TStart.push_back(text ? text->color : engine::colors::white);
}

void AnimationOfMenuTransiton::onEnable() { run(fadeIn()); }

engine::Routine AnimationOfMenuTransiton::fadeIn() {
    // Each step's alpha is (alpha + 1) × t, so the panel is opaque well before the quarter second.
    for (float t = 0; t < 1; t += rate * engine::time().deltaTime) {
        float share = engine::clamp01(t);
        // The first step has t = 0 and clears whatever alpha was left. With steps of 0.2 the alpha
        // then runs 0.2, 0.48, 0.888 and passes 1 at the fourth.
        for (auto& image : _images)
            if (image) image->color.a = (image->color.a + 1) * share;
        for (auto& text : _texts)
            if (text) text->color.a = (text->color.a + 1) * share;
        co_await engine::nextFrame();
    }
}

engine::Routine AnimationOfMenuTransiton::fadeOut() {
    for (float t = 0; t < 1; t += rate * engine::time().deltaTime) {
        float alpha = 1 - engine::clamp01(t);
        // Bounded by both lists, so a picture added after `awake` has no recorded colour and is
        // skipped.
        for (std::size_t i = 0; i < _images.size() && i < IStart.size(); ++i)
            if (_images[i]) _images[i]->color = {IStart[i].r, IStart[i].g, IStart[i].b, alpha};
        for (std::size_t i = 0; i < _texts.size() && i < TStart.size(); ++i)
            if (_texts[i]) _texts[i]->color = {TStart[i].r, TStart[i].g, TStart[i].b, alpha};
        co_await engine::nextFrame();
    }
    // Must come before the panel is hidden, since nothing after that would run.
    if (Stat::panels) Stat::panels->setActive(true);
    // Hiding the panel ends this routine and every other one it runs.
    object().setActive(false);
}

engine::Routine AnimationOfMenuTransiton::loadThenFadeOut(std::string scene) {
    auto load = world().loadAsync(scene);
    // The panel goes on covering the screen until the load is done; only then does the fade out
    // begin.
    co_await load;
    co_await fadeOut();
}

void AnimationOfMenuTransiton::StartAnimation(std::string sceneToLoad) {
    run(loadThenFadeOut(std::move(sceneToLoad)));
}

void AnimationOfMenuTransiton::StopAnimation() { run(fadeOut()); }

void AnimationOfMenuTransiton::PlayAnim3(engine::anim::Animation& animation) { animation.play(); }

void AnimationOfMenuTransiton::PlayAnim(engine::anim::Animation& animation) {
    animation.play(animation.defaultClip);
}

void AnimationOfMenuTransiton::PlayAnimBack(engine::anim::Animation& animation) { animation.play("DaedFon"); }

void AnimationOfMenuTransiton::PlayAnim2(int ind) {
    // A fixed path through the children of `anim`; reordering that tree changes which panels are
    // checked.
    engine::Object& panels = anim->child(0).child(3).child(0).child(3);
    for (int i = 0; i < panels.childCount(); ++i) {
        engine::Object& other = panels.child(i);
        // The panel `ind` may itself be open without blocking the switch.
        if (i == ind || !other.activeSelf()) continue;
        logger.info("{}  true  {}", i, other.name);
        checkobj = false;
        // Leaves `check` as it was, so a blocked call does not use up a turn.
        return;
    }
    // With no other panel open the background switches on every call, back and forth.
    checkobj = true;
    // The first unblocked call plays "GhangeFonInvent", the second "GhangeFonInventOut", the third
    // the first clip again.
    anim->get<engine::anim::Animation>().play(check ? "GhangeFonInvent" : "GhangeFonInventOut");
    check = !check;
}
