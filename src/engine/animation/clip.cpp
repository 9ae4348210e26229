/*
 * Builds clips by chained calls and reads values back from their tracks. Shorthands such as move()
 * and fade() go through ramp(), which finds or makes the track for a path and property and adds
 * two keys to it. Keys are kept in time order because sample() searches them by halves. An `end`
 * below 0 is replaced by the length at the moment of the call, so length() has to come before the
 * shorthands that rely on it.
 */
#include "engine/animation/clip.h"

#include <algorithm>

namespace engine::anim {

// ---- tracks ----------------------------------------------------------------------------------

float Track::sample(float time) const {
    if (keys.empty()) return 0;
    // These two returns also ensure that the search below lands strictly inside the list, so both
    // `next` and the key before it exist.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key later than `time`, so a key counts from its exact moment: with keys at
    // 0, 1 and 2, time 1 blends from the key at 1 towards the one at 2.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const Key& b = *next;
    const Key& a = *(next - 1);
    // The values of these two properties are a flag and an index, which cannot be blended: halfway
    // from sprite 0 to sprite 2 would show sprite 1.
    bool stepped = a.interpolation == Interpolation::Constant || property == Property::Active ||
                   property == Property::Sprite;
    if (stepped || b.time <= a.time) return a.value;
    float u = (time - a.time) / (b.time - a.time);
    // Leaving slowly bends the start, arriving slowly the end; both make a smooth step.
    if (a.easeOut && b.easeIn) {
        // A quarter of the way gives 0.0625 * 2.5 = 0.15625, and halfway gives exactly 0.5.
        u = u * u * (3 - 2 * u);
    } else if (a.easeOut) {
        // Halfway in time is a quarter of the way in value.
        u = u * u;
    } else if (b.easeIn) {
        // Halfway in time is already three quarters of the way in value.
        u = 1 - (1 - u) * (1 - u);
    }
    return a.value + (b.value - a.value) * u;
}

void Track::addKey(Key k) {
    // Finds the first key not earlier than `k`, which is either the one to replace or the place to
    // insert before. Times are compared exactly, so two that differ by a rounding error stay
    // separate keys.
    auto at =
        std::lower_bound(keys.begin(), keys.end(), k.time, [](const Key& x, float t) { return x.time < t; });
    if (at != keys.end() && at->time == k.time) {
        *at = k;
    } else {
        keys.insert(at, k);
    }
}

// ---- the builder -----------------------------------------------------------------------------

Clip& Clip::length(float seconds) {
    // A negative length becomes 0. Keys placed earlier are not moved.
    length_ = std::max(0.0f, seconds);
    return *this;
}

Clip& Clip::loop(Loop mode) {
    loop_ = mode;
    return *this;
}

Clip& Clip::track(Track t) {
    // sample() needs ordered keys, and a track built by hand may not have them; keys at equal
    // times keep their given order.
    std::stable_sort(t.keys.begin(), t.keys.end(),
                     [](const Key& a, const Key& b) { return a.time < b.time; });
    // The track is appended even when its path and property are already taken; later shorthands
    // extend the first match.
    tracks_.push_back(std::move(t));
    return *this;
}

// Custom tracks are not matched, since each has its own setter. The returned reference points into
// `tracks_`, so it must not be used after another track is added.
Track& Clip::trackFor(const std::string& path, Property property) {
    for (auto& t : tracks_)
        if (t.path == path && t.property == property && property != Property::Custom) return t;
    Track t;
    t.path = path;
    t.property = property;
    tracks_.push_back(std::move(t));
    return tracks_.back();
}

Clip& Clip::key(const std::string& path, Property property, Key k) {
    trackFor(path, property).addKey(k);
    return *this;
}

Clip& Clip::ramp(const std::string& path, Property property, float from, float to, float start, float end) {
    Track& t = trackFor(path, property);
    t.addKey({start, from});
    // With a length of 0.5 and no `end`, this key lands at 0.5 and stays there if the length
    // changes later. When `end` equals `start` it replaces the first key, leaving just `to`.
    t.addKey({end < 0 ? length_ : end, to});
    return *this;
}

Clip& Clip::move(const std::string& path, Vec2 from, Vec2 to, float start, float end) {
    ramp(path, Property::PositionX, from.x, to.x, start, end);
    return ramp(path, Property::PositionY, from.y, to.y, start, end);
}

Clip& Clip::moveZ(const std::string& path, float from, float to, float start, float end) {
    return ramp(path, Property::PositionZ, from, to, start, end);
}

Clip& Clip::scale(const std::string& path, Vec2 from, Vec2 to, float start, float end) {
    ramp(path, Property::ScaleX, from.x, to.x, start, end);
    return ramp(path, Property::ScaleY, from.y, to.y, start, end);
}

Clip& Clip::rotate(const std::string& path, float fromDegrees, float toDegrees, float start, float end) {
    return ramp(path, Property::Rotation, fromDegrees, toDegrees, start, end);
}

Clip& Clip::fade(const std::string& path, float fromAlpha, float toAlpha, float start, float end) {
    return ramp(path, Property::ColorA, fromAlpha, toAlpha, start, end);
}

// Alpha is set as well, on the same track that fade() uses, so the keys of both calls on one path
// mix.
Clip& Clip::tint(const std::string& path, Color from, Color to, float start, float end) {
    ramp(path, Property::ColorR, from.r, to.r, start, end);
    ramp(path, Property::ColorG, from.g, to.g, start, end);
    ramp(path, Property::ColorB, from.b, to.b, start, end);
    return ramp(path, Property::ColorA, from.a, to.a, start, end);
}

Clip& Clip::show(const std::string& path, float time, bool shown) {
    return key(path, Property::Active, {time, shown ? 1.0f : 0.0f, Interpolation::Constant});
}

Clip& Clip::sprite(const std::string& path, float time, const std::string& sprite) {
    Track& t = trackFor(path, Property::Sprite);
    // A name is stored once for each track and its index reused: pictures A, B, A give the values
    // 0, 1, 0.
    auto known = std::find(t.sprites.begin(), t.sprites.end(), sprite);
    auto index = static_cast<float>(known - t.sprites.begin());
    if (known == t.sprites.end()) t.sprites.push_back(sprite);
    t.addKey({time, index, Interpolation::Constant});
    return *this;
}

Clip& Clip::flipbook(const std::string& path, std::vector<std::string> sprites, float framesPerSecond,
                     float start) {
    // At 4 pictures a second from second 1, they come at 1, 1.25 and 1.5. A rate of 0 or less puts
    // them all at `start`, where each replaces the one before and the last remains.
    float step = framesPerSecond > 0 ? 1 / framesPerSecond : 0;
    for (std::size_t i = 0; i < sprites.size(); ++i)
        sprite(path, start + step * static_cast<float>(i), sprites[i]);
    return *this;
}

Clip& Clip::custom(const std::string& path, std::function<void(Object&, float)> setter, float from, float to,
                   float start, float end) {
    Track t;
    t.path = path;
    t.property = Property::Custom;
    t.setter = std::move(setter);
    t.addKey({start, from});
    t.addKey({end < 0 ? length_ : end, to});
    tracks_.push_back(std::move(t));
    return *this;
}

Clip& Clip::event(float time, std::string name) {
    // Searching for the first later event puts this one behind those at the same time, so equal
    // times keep the order in which they were added.
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    events_.insert(at, ClipEvent{time, std::move(name), {}});
    return *this;
}

Clip& Clip::event(float time, std::function<void()> call) {
    auto at = std::upper_bound(events_.begin(), events_.end(), time,
                               [](float t, const ClipEvent& e) { return t < e.time; });
    // The name can stay empty because Animated::fire() looks at `call` first.
    events_.insert(at, ClipEvent{time, {}, std::move(call)});
    return *this;
}

} // namespace engine::anim
