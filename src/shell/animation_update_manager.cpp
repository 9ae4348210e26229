/*
 * Turns uneven frame times into equal steps. The update method banks the frame's time and calls
 * tick once per whole step, carrying the rest to the next frame. Each tick drops dead entries,
 * then animates the others in the order they registered. Register and Unregister raise a change
 * count that tick checks, so an Animate must call neither.
 */
#include "shell/animation_update_manager.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

void AnimationUpdateManager::awake() {
    if (Instance && Instance.get() != this) {
        object().destroy();
        return;
    }
    Instance = this;
}

void AnimationUpdateManager::Register(IAnimatable& animatable) {
    auto* component = dynamic_cast<engine::Component*>(&animatable);
    // An animatable that is no component has no owner to watch and counts as live until it is
    // unregistered, so it must unregister before it is destroyed.
    animatables.push_back({&animatable, engine::Ref<engine::Component>(component), component != nullptr});
    ++changes_;
}

void AnimationUpdateManager::Unregister(IAnimatable& animatable) {
    auto it = std::find_if(animatables.begin(), animatables.end(),
                           [&](const Entry& e) { return e.animatable == &animatable; });
    if (it == animatables.end()) return;
    animatables.erase(it);
    ++changes_;
}

void AnimationUpdateManager::update() {
    accumulator += engine::time().deltaTime;
    // A frame of 0.04 s gives two steps and leaves about 0.0067 s banked.
    while (accumulator >= StepTime) {
        tick();
        accumulator -= StepTime;
    }
}

void AnimationUpdateManager::tick() {
    // Components destroyed without unregistering drop out rather than being called.
    std::erase_if(animatables, [](const Entry& e) { return !e.live(); });
    std::uint64_t before = changes_;
    for (std::size_t i = 0; i < animatables.size(); ++i) {
        if (!animatables[i].live()) continue;
        animatables[i].animatable->Animate(StepTime);
        // The list must hold still while it is ticked; a change ends this frame's ticking.
        if (changes_ != before) throw std::logic_error("animatables changed while they were ticked");
    }
}
