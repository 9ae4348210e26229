/*
 * Handles a component's own switch, routines, delayed calls and destruction by passing the work to
 * its world. Routines and calls sit in the world's lists with a reference to their owner, which is
 * how stopping and cancelling find them. Cancelling a call here only flags it, and destroying only
 * queues the component.
 */
#include "engine/scene/component.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

// Object, anchor and life-cycle flags keep their defaults, so a copy belongs to nothing until
// `attachComponent` gives it an owner and an identity.
Component::Component(const Component& other)
    : clone_(other.clone_), hooks_(other.hooks_), enabled_(other.enabled_) {}

Component::~Component() {
    if (anchor_) anchor_->target = nullptr;
    // A component that goes without having been disabled (made while its scene was taken down) must
    // not stay in the per-frame lists.
    if (live_ && object_ && !object_->world_->closing_) object_->world_->unlistLive(*this);
}

World& Component::world() const { return object_->world(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // In these cases only the flag is stored; `attachComponent`, for one, reads it after `awake`.
    if (!object_ || object_->pending_ || !object_->activeInHierarchy() || destroying_) return;
    if (on) {
        world().enableComponent(*this);
    } else {
        world().disableComponent(*this);
    }
}

bool Component::isActiveAndEnabled() const { return live_; }

RoutineId Component::run(Routine routine) { return world().startRoutine(*this, std::move(routine)); }

void Component::stop(RoutineId id) {
    for (auto& t : world().tasks_)
        if (t->id == id.value && t->root) world().cancelTask(*t);
}

void Component::stopAllRoutines() {
    for (auto& t : world().tasks_)
        if (t->root && t->owner.tryGet() == this) world().cancelTask(*t);
}

void Component::addCall(CallKey key, std::function<void()> fn, float delay, float period) {
    World& w = world();
    bool named = key.type != typeid(void);
    // The due time is absolute: at world time 10, a delay of 0.25 gives 10.25.
    w.calls_.push_back(World::Call{Ref<Component>(this), key, named, std::move(fn), w.time().time + delay,
                                   period, w.nextId_++});
}

void Component::invokeLater(std::function<void()> call, float delay) {
    addCall({}, std::move(call), delay, -1);
}

void Component::cancelCalls(const CallKey& key, bool byKey) {
    // A call made by `invokeLater` has no name, so it matches only when `byKey` is false.
    for (auto& c : world().calls_)
        if (c.owner.tryGet() == this && (!byKey || (c.named && c.key == key))) c.cancelled = true;
}

bool Component::hasCalls(const CallKey& key) const {
    for (auto& c : world().calls_)
        if (!c.cancelled && c.named && c.key == key && c.owner.tryGet() == this) return true;
    return false;
}

void Component::destroy() {
    if (destroying_) return;
    destroying_ = true;
    object_->changed();
    world().doomedComponents_.push_back(Ref<Component>(this));
}

} // namespace engine
