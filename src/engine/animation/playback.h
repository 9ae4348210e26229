#pragma once
/// One clip being played on one object: the play head, the properties it writes and the events it
/// passes. `Animation` and `Animator` each drive one.

#include "engine/animation/clip.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {
class Object;
class Component;
} // namespace engine

namespace engine::anim {

class Playback {
public:
    using EventSink = std::function<void(const ClipEvent&)>;

    /// Starts `clip` from its beginning on `root`, finding its targets and writing its first frame.
    void start(std::shared_ptr<const Clip> clip, Object& root);
    void stop();

    /// Moves the play head on by `dt` seconds, writes the frame there (once only after the end) and
    /// passes each event crossed on the way to `sink`, in order. Returns true when the clip came to its
    /// end in this call.
    bool advance(float dt, const EventSink& sink);

    bool playing() const { return clip_ && !finished_; }
    const Clip* clip() const { return clip_.get(); }
    /// Seconds since the start, counting every pass.
    double elapsed() const { return elapsed_; }
    /// Where the play head is in the clip, in seconds.
    float clipTime() const;
    /// Passes completed, with the fraction of the current one: 1 at the end of a clip played once.
    float normalizedTime() const;

private:
    struct Binding {
        const Track* track = nullptr;
        Ref<Object> object;
        Ref<Component> component; ///< the Tintable or SpriteHolder a colour or sprite track sets
        int shownSprite = -1;
    };

    void bind(Object& root);
    void write(float time);
    void apply(Binding& b, float value);
    /// Calls `sink` for the events in the stretch of clip time from `from` to `to`; false when a handler
    /// started or stopped playback on the way.
    bool pass(float from, float to, bool includeFrom, const EventSink& sink);

    std::shared_ptr<const Clip> clip_;
    std::vector<Binding> bindings_;
    double elapsed_ = 0;
    bool fresh_ = false;    ///< nothing has been passed yet: events at 0 are still due
    bool finished_ = false; ///< a clip played once came to its end
    bool resting_ = false;  ///< the last frame is written and stays until the clip is played again
    std::uint64_t generation_ = 0;
};

} // namespace engine::anim
