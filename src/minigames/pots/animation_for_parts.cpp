/*
 * Passes a press on to the PartManager of each listed object, skipping empty references and
 * objects without one.
 */
#include "minigames/pots/animation_for_parts.h"

#include "minigames/pots/part_manager.h"

void AnimationForParts::onPress(const engine::Touch&) {
    for (auto& o : objects)
        if (auto* effect = o ? o->find<PartManager>() : nullptr) effect->Play();
}
