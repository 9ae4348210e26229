/*
 * Runs the panel's slide as a routine kept in `slide_`, which opening and closing both stop before
 * they start their own. `Open` comes first: it remembers the field that `Close` writes to, and its
 * slide records the place the way down returns to.
 */
#include "shell/key_board.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/image.h"
#include "shell/key_board_area.h"
#include "shell/math_anim_function.h"
#include "shell/text_enter.h"

void KeyBoard::Open(TextEnter& field) {
    textEnter = &field;
    object().child(0).setActive(true);
    if (image) image->takesTouches = true;
    if (keyBoardArea) {
        // Set before the refresh, which reads it to choose between text and dots.
        keyBoardArea->masked = field.password();
        keyBoardArea->UpdateText();
    }
    // A newer slide takes over from one under way, so the two never pull against each other.
    stop(slide_);
    slide_ = run(slideUp());
}

void KeyBoard::Close(const std::string& value) {
    bool secret = forPassword();
    // `value` may refer to the edit line itself, so the field takes it before the line is cleared
    // below.
    if (textEnter) textEnter->SetText(value);
    if (image) image->takesTouches = false;
    if (secret && keyBoardArea) {
        keyBoardArea->SetValue("");
        keyBoardArea->masked = false;
    }
    stop(slide_);
    slide_ = run(slideDown());
}

bool KeyBoard::forPassword() const { return textEnter && textEnter->password(); }

void KeyBoard::stepToward(engine::Color colour, engine::Vec3 place, float share) {
    if (image) image->color = engine::lerp(image->color, colour, share);
    object().localPosition = engine::lerp(object().localPosition, place, share);
}

engine::Routine KeyBoard::slideUp() {
    startPosition = object().localPosition;
    engine::Vec3 up = startPosition + engine::Vec3{0, rise, 0};
    for (float t = 0; t < 1; t += rate * engine::time().deltaTime) {
        stepToward(backdropUp, up, MathAnimFunction::easedShare(t));
        co_await engine::nextFrame();
    }
    // The last step ran with t below 1, so the end place is set exactly here.
    object().localPosition = up;
}

engine::Routine KeyBoard::slideDown() {
    for (float t = 0; t < 1; t += rate * engine::time().deltaTime) {
        stepToward(backdropDown, startPosition, MathAnimFunction::easedShare(t));
        co_await engine::nextFrame();
    }
    object().localPosition = startPosition;
    // Hidden only after the slide, so the keys stay in view on the way down.
    object().child(0).setActive(false);
}
