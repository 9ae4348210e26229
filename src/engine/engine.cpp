/*
 * Runs each frame by interleaving the world's phases with the systems' turns in a fixed order;
 * drawing is a separate call. The newest engine built becomes the one that engineInstance returns,
 * and its world the current one.
 */
#include "engine/engine.h"

namespace engine {

namespace {
Engine* current = nullptr;
}

Engine& engineInstance() {
    if (!current) throw std::logic_error("no engine is running");
    return *current;
}
bool hasEngine() { return current != nullptr; }

Engine::Engine() {
    current = this;
    setCurrentWorld(&world_);
}

Engine::~Engine() {
    // Scenes go first, while the systems their components talk to still exist.
    world_.unloadAll();
    systems_.clear();
    if (current == this) current = nullptr;
}

void Engine::step(float dt) {
    setCurrentWorld(&world_);
    world_.advanceTime(dt);
    world_.runStarts();

    fixedAccumulator_ += world_.time().deltaTime;
    // A 0.05 s frame on an empty accumulator runs two 0.02 s steps and leaves 0.01 s for the next.
    // The 1e-6 keeps a sum that rounding left just short of a step from waiting a frame.
    while (fixedAccumulator_ >= Time::fixedDeltaTime - 1e-6) {
        fixedAccumulator_ -= Time::fixedDeltaTime;
        world_.time().inFixedStep = true;
        world_.runFixedUpdates();
        for (auto& s : systems_) s->fixedStep(Time::fixedDeltaTime);
        world_.time().inFixedStep = false;
    }

    for (auto& s : systems_) s->input();
    for (auto& s : systems_) s->beforeUpdate();
    world_.runStarts();
    world_.runUpdates();
    world_.runDelayedCalls();
    world_.runRoutines();
    world_.runLateUpdates();
    for (auto& s : systems_) s->afterUpdate();
    world_.endOfFrame();
    for (auto& s : systems_) s->endOfFrame();
}

void Engine::draw() {
    for (auto& s : systems_) s->draw();
}

} // namespace engine
