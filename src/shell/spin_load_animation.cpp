#include "shell/spin_load_animation.h"

#include "shell/stat.h"
#include "shell/switch_zone.h"

#include "engine/scene/world.h"

#include <algorithm>

void SpinLoadAnimation::awake() {
    if (_movebleObjectPanel) _movebleObjectPanel->takesTouches = false;
}

void SpinLoadAnimation::StartAnimation(std::string sceneToLoad) {
    stopAllRoutines();
    run(cover(std::move(sceneToLoad)));
}

void SpinLoadAnimation::StopAnimation() {
    stopAllRoutines();
    run(uncover());
}

engine::Routine SpinLoadAnimation::cover(std::string scene) {
    _movebleObjectPanel->takesTouches = true;
    co_await fade(true);
    auto load = engine::scenes().loadAsync(scene);
    co_await load;
    if (SwitchZone::isLocationScene(scene) && Stat::panels) Stat::panels->setActive(true);
    co_await uncover();
}

engine::Routine SpinLoadAnimation::uncover() {
    co_await fade(false);
    _movebleObjectPanel->takesTouches = false;
}

engine::Routine SpinLoadAnimation::fade(bool in) {
    float t = 0;
    for (;;) {
        paint(in ? t : 1 - t);
        if (t >= 1) co_return;
        co_await engine::nextFrame();
        t += engine::time().deltaTime * speed;
    }
}

void SpinLoadAnimation::paint(float opacity) {
    _movebleObjectPanel->color = engine::Color(0, 0, 0, std::clamp(opacity, 0.0f, 1.0f));
}
