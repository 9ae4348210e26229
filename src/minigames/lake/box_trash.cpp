#include "minigames/lake/box_trash.h"

#include "engine/animation/animation.h"
#include "engine/physics/collider.h"

#include <algorithm>

void BoxTrash::awake() {
    startScale = object().localScale;
    all.push_back(this);
}

void BoxTrash::onDestroy() { std::erase(all, this); }

void BoxTrash::onTriggerEnter(engine::Collider& other) {
    if (other.object().name != object().name) return;
    object().localScale = {startScale.x + swell, startScale.y + swell, startScale.z};
}

void BoxTrash::onTriggerExit(engine::Collider& other) {
    if (other.object().name != object().name) return;
    object().localScale = startScale;
}

void BoxTrash::Swallow() {
    // The lid's clip lives on the box's first child, so that it never fights the swell.
    if (object().childCount() == 0) return;
    if (auto* clips = object().child(0).find<engine::anim::Animation>()) clips->play("Gulp");
}
