/*
 * Plays one clip on an object tree. start() turns the clip's tracks into bindings and writes the
 * frame at 0; each advance() then moves elapsed_, writes the sampled values and hands the events
 * it crossed to the sink. Values go out before events, so a handler sees the new frame. A handler
 * may start or stop playback from inside the sink, and generation_ is how advance() notices and
 * leaves the new state alone. Sprite names are looked up through one source shared by the whole
 * program.
 */
#include "engine/animation/playback.h"

#include "engine/animation/sprite_source.h"
#include "engine/scene/object.h"
#include "engine/scene/tint.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine::anim {

namespace {

// A function-local static is built on first use, so the source can be set from another global's
// initialiser whatever the order of initialisation.
SpriteSource& spriteSource() {
    static SpriteSource source;
    return source;
}

bool isColour(Property p) {
    return p == Property::ColorR || p == Property::ColorG || p == Property::ColorB || p == Property::ColorA;
}

// Returns the first match as a Component*, not a T*, because bindings hold it in a Ref<Component>;
// apply() casts it again at each write.
template <class T>
Component* componentWith(Object& o) {
    for (auto& c : o.components())
        if (dynamic_cast<T*>(c.get())) return c.get();
    return nullptr;
}

} // namespace

void setSpriteSource(SpriteSource source) { spriteSource() = std::move(source); }

render::SpritePtr findSprite(const std::string& name) {
    // An empty std::function tests false, so with no source set this gives null instead of
    // throwing std::bad_function_call.
    render::SpritePtr found = spriteSource() ? spriteSource()(name) : nullptr;
    if (!found) reportMissing("sprite", name);
    return found;
}

// ---- starting and stopping -------------------------------------------------------------------

void Playback::start(std::shared_ptr<const Clip> clip, Object& root) {
    ++generation_;
    clip_ = std::move(clip);
    elapsed_ = 0;
    // write(0) below shows the first frame but sends no events; this flag makes the first
    // advance() include those at time 0.
    fresh_ = true;
    finished_ = false;
    resting_ = false;
    bind(root);
    write(0);
}

void Playback::stop() {
    ++generation_;
    clip_.reset();
    bindings_.clear();
    finished_ = false;
    resting_ = false;
}

void Playback::bind(Object& root) {
    bindings_.clear();
    for (const Track& t : clip_->tracks()) {
        // Reported once a clip and target, however many tracks and plays run into it.
        auto missing = [&](const char* what) {
            reportMissing("animation target", clip_->name() + ": " + (t.path.empty() ? "(self)" : t.path) +
                                                  (*what ? " " : "") + what);
        };
        Object* o = t.path.empty() ? &root : root.findPath(t.path);
        if (!o) {
            missing("");
            continue;
        }
        Binding b;
        // Points into the clip's own track list, which clip_ keeps alive, so bindings must be
        // emptied whenever clip_ changes.
        b.track = &t;
        b.object = Ref<Object>(o);
        if (isColour(t.property)) {
            b.component = Ref<Component>(componentWith<Tintable>(*o));
            if (!b.component) {
                missing("colour (nothing tintable there)");
                continue;
            }
        } else if (t.property == Property::Sprite) {
            b.component = Ref<Component>(componentWith<SpriteHolder>(*o));
            // An empty sprite list is turned away because apply() clamps to 0..size-1, and
            // std::clamp needs an upper bound that is not below the lower one.
            if (!b.component || t.sprites.empty()) {
                missing("sprite (nothing shows a sprite there)");
                continue;
            }
        } else if (t.property == Property::Custom && !t.setter) {
            // apply() calls the setter unchecked, so a custom track without one gets no binding.
            continue;
        }
        bindings_.push_back(std::move(b));
    }
}

// ---- writing ---------------------------------------------------------------------------------

void Playback::write(float time) {
    for (Binding& b : bindings_) apply(b, b.track->sample(time));
}

void Playback::apply(Binding& b, float v) {
    Object* o = b.object.tryGet();
    if (!o) return;
    switch (b.track->property) {
    case Property::PositionX:
        o->localPosition.x = v;
        break;
    case Property::PositionY:
        o->localPosition.y = v;
        break;
    case Property::PositionZ:
        o->localPosition.z = v;
        break;
    case Property::ScaleX:
        o->localScale.x = v;
        break;
    case Property::ScaleY:
        o->localScale.y = v;
        break;
    case Property::Rotation:
        o->localRotation = v;
        break;
    case Property::Active:
        if (o->activeSelf() != (v >= 0.5f)) o->setActive(v >= 0.5f);
        break;
    case Property::ColorR:
    case Property::ColorG:
    case Property::ColorB:
    case Property::ColorA:
        if (auto* t = dynamic_cast<Tintable*>(b.component.tryGet())) {
            Color c = t->tint();
            // The distance from ColorR is the channel index (ColorB gives 2), so the four colour
            // properties must stay consecutive and in the channel order of Color.
            c[static_cast<int>(b.track->property) - static_cast<int>(Property::ColorR)] = v;
            t->setTint(c);
        }
        break;
    case Property::Sprite:
        if (auto* h = dynamic_cast<SpriteHolder*>(b.component.tryGet())) {
            int last = static_cast<int>(b.track->sprites.size()) - 1;
            // With three sprites, 1.5 rounds to 2, and 2.7 rounds to 3 and is clamped to 2.
            int i = std::clamp(static_cast<int>(std::lround(v)), 0, last);
            // Looks the sprite up only when the index changes, which also keeps a missing one from
            // being reported on each frame.
            if (i == b.shownSprite) break;
            b.shownSprite = i;
            h->setSprite(findSprite(b.track->sprites[static_cast<std::size_t>(i)]));
        }
        break;
    case Property::Custom:
        b.track->setter(*o, v);
        break;
    }
}

// ---- the play head ---------------------------------------------------------------------------

float Playback::clipTime() const {
    if (!clip_) return 0;
    double length = clip_->length();
    if (length <= 0) return 0;
    switch (clip_->loop()) {
    case Loop::Once:
    case Loop::Hold:
        return static_cast<float>(std::min(elapsed_, length));
    case Loop::Loop:
        // fmod gives 0 at an exact multiple of the length, so the end of a pass shows the first
        // frame, not the last.
        return static_cast<float>(std::fmod(elapsed_, length));
    case Loop::PingPong: {
        double phase = std::floor(elapsed_ / length);
        double local = elapsed_ - phase * length;
        // With length 2 and elapsed 3.5, phase is 1 and local 1.5, so the head is on its way back
        // at 0.5.
        return static_cast<float>(static_cast<long long>(phase) % 2 == 0 ? local : length - local);
    }
    }
    return 0;
}

float Playback::normalizedTime() const {
    if (!clip_) return 0;
    double length = clip_->length();
    if (length <= 0) return 1;
    return static_cast<float>(elapsed_ / length);
}

bool Playback::pass(float from, float to, bool includeFrom, const EventSink& sink) {
    std::shared_ptr<const Clip> keep = clip_; // a handler may start another clip
    std::uint64_t generation = generation_;
    const auto& events = keep->events();
    auto fire = [&](const ClipEvent& e) {
        sink(e);
        // start() and stop() raise generation_, so a different number means the sink changed
        // playback; pass() then drops the remaining events.
        return generation == generation_;
    };
    if (from <= to) {
        for (const ClipEvent& e : events)
            if ((e.time > from || (includeFrom && e.time >= from)) && e.time <= to && !fire(e)) return false;
    } else {
        for (auto e = events.rbegin(); e != events.rend(); ++e)
            if (e->time < from && e->time >= to && !fire(*e)) return false;
    }
    return true;
}

bool Playback::advance(float dt, const EventSink& sink) {
    if (!clip_ || finished_ || resting_) return false;
    std::shared_ptr<const Clip> clip = clip_;
    const double length = clip->length();
    const double from = elapsed_;
    const double to = elapsed_ + std::max(0.0f, dt);
    const bool first = fresh_;
    fresh_ = false;
    Loop mode = clip->loop();
    if (length <= 0 && mode != Loop::Once) mode = Loop::Hold; // nothing to repeat

    if (mode == Loop::Once || mode == Loop::Hold) {
        double end = std::min(to, length);
        elapsed_ = end;
        write(static_cast<float>(end));
        // On false the members already describe another clip or none, so finished_ and resting_
        // must not be touched.
        if (!pass(static_cast<float>(from), static_cast<float>(end), first, sink)) return false;
        if (end < length) return false;
        // The last frame stays as written, so that code may move things afterwards.
        if (mode == Loop::Hold) {
            resting_ = true;
            return false;
        }
        finished_ = true;
        return true;
    }

    elapsed_ = to;
    write(clipTime());
    // Cross the passes one by one: loops start each pass at 0, ping-pong turns at each end.
    double p = from;
    bool include = first;
    // With length 2, going from 1.5 to 2.5 takes two turns: 1.5 to 2, then 0 to 0.5 of the next
    // pass. The guard bounds the work when a huge dt meets a very short clip.
    for (int guard = 0; p < to && guard < 10000; ++guard) {
        double k = std::floor(p / length);
        // Rounding in the division can put p, standing on a boundary, in the pass just ended;
        // segEnd would then not lie beyond p and the loop would make no progress.
        if ((k + 1) * length <= p) k += 1;
        double passStart = k * length;
        double segEnd = std::min(to, passStart + length);
        auto a = static_cast<float>(p - passStart);
        auto b = static_cast<float>(segEnd - passStart);
        bool ok;
        if (mode == Loop::Loop) {
            // Standing exactly on a pass start means the events at 0 of this pass are still due,
            // even if the previous call ended there.
            ok = pass(a, b, include || p == passStart, sink);
        } else if (static_cast<long long>(k) % 2 == 0) {
            ok = pass(a, b, include, sink);
        } else {
            auto l = static_cast<float>(length);
            // Odd passes run backwards, so distances are mirrored: with length 2, 0.5 to 1 becomes
            // 1.5 to 1. The event at the turn was sent by the forward pass and is left out.
            ok = pass(l - a, l - b, false, sink);
        }
        if (!ok) return false;
        include = false;
        p = segEnd;
    }
    return false;
}

} // namespace engine::anim
