#include "engine/scene/routine.h"

namespace engine {

Routine::promise_type::ChildAwaiter Routine::promise_type::await_transform(Routine&& child) {
    return ChildAwaiter{std::move(child)};
}

bool Routine::promise_type::ChildAwaiter::await_suspend(Handle awaiting) {
    Handle c = child.handle();
    if (!c) return false;
    c.promise().parent = awaiting;
    awaiting.promise().child = c;
    // The inner routine runs to its first wait at once, like any routine.
    c.resume();
    if (!c.done()) return true;
    awaiting.promise().child = {};
    return false;
}

void Routine::promise_type::ChildAwaiter::await_resume() {
    Handle c = child.handle();
    if (c && c.promise().error) std::rethrow_exception(c.promise().error);
}

namespace detail {

Routine::Handle innermost(Routine::Handle root) {
    Routine::Handle h = root;
    while (h.promise().child) h = h.promise().child;
    return h;
}

bool chainReady(Routine::Handle root) {
    Routine::Handle h = innermost(root);
    auto& p = h.promise();
    if (p.wakeAt > routineClock()) return false;
    if (p.ready && !p.ready()) return false;
    return true;
}

void resumeChain(Routine::Handle h, Routine::Handle root) {
    for (;;) {
        auto& p = h.promise();
        p.wakeAt = 0;
        p.ready = nullptr;
        h.resume();
        if (!h.done() || h == root) return;
        // An inner routine finished: its awaiting routine continues in the same frame. The inner
        // frame is owned by the awaiter inside the parent and goes with it.
        Routine::Handle parent = p.parent;
        parent.promise().child = {};
        h = parent;
    }
}

} // namespace detail
} // namespace engine
