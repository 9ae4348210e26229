/*
 * Keeps one handler for each event name and, when a clip passes an event, runs the event's own
 * call or that handler under the world's guard.
 */
#include "engine/animation/animated.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::anim {

void Animated::on(const std::string& eventName, std::function<void()> handler) {
    handlers_[eventName] = std::move(handler);
}

void Animated::fire(const ClipEvent& e) {
    if (e.call) {
        world().guarded("animation event", this, e.call);
        return;
    }
    auto it = handlers_.find(e.name);
    // An empty function stored under the name is reported as missing too, rather than called.
    if (it == handlers_.end() || !it->second) {
        reportMissing("animation event handler", object().path() + ": " + e.name);
        return;
    }
    auto handler = it->second; // the handler may replace itself
    world().guarded("animation event", this, handler);
}

} // namespace engine::anim
