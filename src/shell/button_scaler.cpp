/*
 * Eases the object's scale towards its goal, with the listed objects one step further along.
 */
#include "shell/button_scaler.h"

#include "engine/scene/world.h"

void ButtonScaler::update() {
    float target = isPressed ? pressedScale : originalScale;
    // The share reaches 1 at 0.01 s, so longer frames jump straight to the goal.
    float f = engine::clamp01(100 * engine::time().deltaTime);
    engine::Vec3& own = object().localScale;
    engine::Vec3 goal{target, target, target};
    own += (goal - own) * f;
    for (auto& t : transforms)
        if (t) t->localScale = own + (goal - own) * f;
}
