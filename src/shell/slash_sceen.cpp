#include "shell/slash_sceen.h"

#include "shell/pool_object.h"
#include "shell/switch_zone.h"

#include "engine/scene/math.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"

#include <algorithm>

void SlashSceen::ComeIn() {
    colrPos = 0;
    check = true;
}

void SlashSceen::ComeOut() {
    colrPos = 1;
    check = true;
}

void SlashSceen::update() {
    if (!check) return;
    check = false;
    stopAllRoutines();
    run(fade(colrPos));
}

engine::Routine SlashSceen::fade(float opacity) {
    auto& image = Start->get<engine::ui::Image>();
    for (float t = 0; t < 1; t += engine::time().deltaTime / fadeSeconds) {
        engine::Color target = image.color;
        target.a = opacity;
        image.color = engine::lerp(image.color, target, std::clamp(t, 0.0f, 1.0f));
        co_await engine::nextFrame();
    }
    image.color.a = opacity;
    if (opacity < 1) co_return;
    // Covered: the pending scene loads, then the cover clears.
    PoolObject::JumpMenueStatic->get<SwitchZone>().WeitMethod();
    ComeIn();
}
