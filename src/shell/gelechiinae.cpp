/*
 * Hides the whole set before showing one object, so the chosen object may itself be in the set and
 * still ends up visible. Unset entries are skipped while hiding.
 */
#include "shell/gelechiinae.h"

#include <stdexcept>
#include <string>

namespace {
void hideAll(const Gelechiinae::Objects& objects) {
    for (auto& o : objects)
        if (o) o->setActive(false);
}
} // namespace

void Gelechiinae::SetActiveObject(const Objects& disableObjects, engine::Object& enableObject) {
    hideAll(disableObjects);
    enableObject.setActive(true);
}

void Gelechiinae::SetActiveObject(const Objects& disableObjects, int enableObjectIndex) {
    hideAll(disableObjects);
    // Checked after the hiding, so a bad index throws with the whole set already hidden: in a set
    // of 3, both -1 and 3 throw.
    if (enableObjectIndex < 0 || enableObjectIndex >= static_cast<int>(disableObjects.size()))
        throw engine::MissingReference("no object " + std::to_string(enableObjectIndex) + " in a set of " +
                                       std::to_string(disableObjects.size()));
    disableObjects[enableObjectIndex]->setActive(true);
}
