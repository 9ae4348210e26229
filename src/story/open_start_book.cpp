/*
 * Shows the open button when a chapter is left and the stored date is not today's, pulses it every
 * frame, and after a tap waits a moment before telling ComicManager to open the pages. The
 * pulsing_ flag gates both update and Press, so a second tap during the wait cannot schedule
 * another opening.
 */
#include "story/open_start_book.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "shell/game_manager.h"
#include "shell/math_anim_function.h"
#include "story/comic_manager.h"

#include <algorithm>

engine::Object& OpenStartBook::book() const { return *object().parent()->parent(); }

void OpenStartBook::start() {
    // With 5 chapters, a stored count of 4 can still show the button and a count of 5 hides it.
    const auto chapters = book().child(0).childCount();
    // Shown only while a chapter waits for today: after today's, a tap would open nothing.
    if (GameManager::storedInt("ComicCount") > chapters - 1 ||
        GameManager::storedText("Date") == ComicManager::todayText()) {
        object().setActive(false);
        return;
    }
    object().setActive(true);
    if (auto* button = find<engine::ui::Button>()) button->onClick.add(*this, [this] { Press(); });
    t_ = 0;
    target_ = 1;
    pulsing_ = true;
}

void OpenStartBook::update() {
    if (!pulsing_) return;
    // Doubling the frame time makes each swing last half a second before the target flips.
    t_ += 2 * engine::time().deltaTime;
    const float k = std::clamp(MathAnimFunction::EasingInverseSquare(t_), 0.0f, 1.0f);
    auto& scale = object().localScale;
    scale.x += (target_ - scale.x) * k;
    scale.y += (target_ - scale.y) * k;
    scale.z += (target_ - scale.z) * k;
    if (t_ >= 1) {
        t_ = 0;
        target_ = target_ == 1 ? pulseLow : 1;
    }
}

void OpenStartBook::Press() {
    if (!pulsing_) return;
    pulsing_ = false;
    object().localScale = {pressedScale, pressedScale, pressedScale};
    invoke(&OpenStartBook::OpenPagers, openDelay);
}

void OpenStartBook::OpenPagers() {
    object().setActive(false);
    if (auto* sound = book().find<engine::audio::AudioSource>()) sound->play();
    ComicManager::OpenPages = true;
}
