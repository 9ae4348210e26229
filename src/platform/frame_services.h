#pragma once
/// Puts the device layer into the engine's frame: web requests are moved along before the updates
/// (so their callbacks run on the main loop), the store commits what the frame changed at its end, and
/// the clock is read then for the frame that follows.
///
///     engine.add<platform::FrameServices>(platform::clock(), &http, &store);

#include "engine/engine.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/store.h"

namespace platform {

class FrameServices : public engine::System {
public:
    explicit FrameServices(Clock& clock, Http* http = nullptr, Store* store = nullptr)
        : clock_(clock), http_(http), store_(store) {}

    void input() override {
        if (http_) http_->pump();
    }
    void endOfFrame() override {
        if (store_) store_->commit();
        clock_.update();
    }

private:
    Clock& clock_;
    Http* http_;
    Store* store_;
};

} // namespace platform
