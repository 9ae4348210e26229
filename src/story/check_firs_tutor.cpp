/*
 * Clicks a help button from code on the first visit, judged by a stored flag, and attaches the
 * sound for later taps. The controls switched off before that click come back through
 * PlayTutorColiders.
 */
#include "story/check_firs_tutor.h"

#include "engine/app/host.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "platform/store.h"
#include "shell/closer_all_colider.h"
#include "shell/pool_object.h"

bool CheckFirsTutor::seen(const std::string& name) { return engine::host().store().getInt(name, 0) != 0; }

void CheckFirsTutor::start() {
    auto* button = find<engine::ui::Button>();
    const std::string& name = object().name;
    if (!seen(name)) {
        // Stored before the click, so the help counts as seen even if the player leaves while it
        // is open.
        engine::host().store().setInt(name, 1);
        CloserAllColider::ColseAllButtonsStatic(false);
        if (button) button->click();
    }
    // Added after the first opening, which therefore opens silently.
    if (button) button->onClick.add(*this, [this] { PlayTutorFX(); });
}

void CheckFirsTutor::PlayTutorFX() {
    if (auto* sound = PoolObject::audioSourceSFXstatic.tryGet()) sound->play();
}

void CheckFirsTutor::PlayTutorColiders() { CloserAllColider::ColseAllButtonsStatic(true); }
