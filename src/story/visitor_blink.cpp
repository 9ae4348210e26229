/*
 * Runs one endless blink loop while the component is enabled; the enable and disable hooks start
 * and stop it through the stored routine id.
 */
#include "story/visitor_blink.h"

#include "engine/scene/world.h"

void VisitorBlink::onEnable() {
    // Stopping first keeps a repeated enable from leaving two loops running.
    stop(routine_);
    routine_ = run(blinking());
}

void VisitorBlink::onDisable() { stop(routine_); }

engine::Routine VisitorBlink::blinking() {
    for (;;) {
        co_await engine::seconds(engine::random().range(shortest, longest));
        clips->play(clipName);
        // About one blink in five is followed by a second, 0.35 seconds later.
        if (engine::random().value() < 0.2f) {
            co_await engine::seconds(0.35f);
            clips->play(clipName);
        }
    }
}
