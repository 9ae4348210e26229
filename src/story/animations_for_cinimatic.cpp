/*
 * Walks two parallel lists with one step counter. A press resets the pictures and restarts a
 * repeating call to Play; each call hides one entry, shows its partner and cancels the repeat at
 * the end of the longer list.
 */
#include "story/animations_for_cinimatic.h"

#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "shell/pool_object.h"

#include <algorithm>

// Indexes outside the list and empty references are passed over, so one counter can serve lists of
// different lengths.
void AnimationsForCinimatic::show(const std::vector<ObjectRef>& list, int index, bool on) {
    if (index < 0 || index >= static_cast<int>(list.size())) return;
    if (const auto& o = list[static_cast<std::size_t>(index)]) o->setActive(on);
}

void AnimationsForCinimatic::onPress(const engine::Touch&) {
    for (int i = 0; i < static_cast<int>(objects.size()); ++i) {
        show(objects, i, false);
        show(objectsForDisable, i, true);
    }
    // Each press plays the whole sequence again from its first picture.
    count = 0;
    // Without this, a press during a running sequence would leave two repeats advancing the same
    // counter.
    cancelInvoke(&AnimationsForCinimatic::Play);
    invokeRepeating(&AnimationsForCinimatic::Play, firstStep, stepPeriod);
}

void AnimationsForCinimatic::Play() {
    const int steps = static_cast<int>(std::max(objects.size(), objectsForDisable.size()));
    if (count >= steps) {
        cancelInvoke(&AnimationsForCinimatic::Play);
        return;
    }
    show(objectsForDisable, count, false);
    // The sound belongs to a shown picture: with 3 to show and 5 to hide, the last two steps are
    // silent.
    if (count < static_cast<int>(objects.size()) && objects[static_cast<std::size_t>(count)]) {
        show(objects, count, true);
        if (auto* sound = PoolObject::audioSourceSFXstatic.tryGet()) sound->play();
    }
    ++count;
    if (count >= steps) cancelInvoke(&AnimationsForCinimatic::Play);
}
