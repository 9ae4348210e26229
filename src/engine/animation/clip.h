#pragma once
/// A clip: named keyframe tracks that set properties of an object and its children over time, and
/// events that call handlers at given times. Clips are plain data, built in code:
///
///     Clip("newCup").length(0.5f).move("", {0, -2}, {0, 0}).fade("Lid", 1, 0).event(0.5f, "PlayNewCup2")

#include "engine/scene/math.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
}

namespace engine::anim {

/// What a track sets on its target object.
enum class Property {
    PositionX, ///< local position
    PositionY,
    PositionZ,
    ScaleX, ///< local scale
    ScaleY,
    Rotation, ///< local rotation, degrees
    Active,   ///< shown when the value is 0.5 or more; never blended
    ColorR,   ///< the colour of the object's `Tintable` component
    ColorG,
    ColorB,
    ColorA,
    Sprite, ///< the picture of the object's `SpriteHolder`: the value indexes the track's sprite names
    Custom, ///< the track's own setter
};

/// How a key leads to the next one.
enum class Interpolation { Linear, Constant };

/// What a clip does at its end.
enum class Loop {
    Once,     ///< stops, leaving the last frame in place
    Loop,     ///< starts again from the beginning
    PingPong, ///< plays backwards to the beginning, then forwards again
    Hold,     ///< stays on the last frame and counts as playing until stopped
};

struct Key {
    float time = 0;
    float value = 0;
    Interpolation interpolation = Interpolation::Linear; ///< towards the next key
    bool easeIn = false;                                 ///< arrive at this key slowly
    bool easeOut = false;                                ///< leave this key slowly
};

struct Track {
    /// Child names from the animated object, "Lid/Handle"; empty for the object itself.
    std::string path;
    Property property = Property::PositionX;
    std::vector<Key> keys;                      ///< in time order
    std::vector<std::string> sprites;           ///< for `Property::Sprite`
    std::function<void(Object&, float)> setter; ///< for `Property::Custom`

    /// The value at `time`: the first key's before it, the last key's after it.
    float sample(float time) const;
    /// Adds a key, keeping the keys in time order; a key at the same time replaces the old one.
    void addKey(Key k);
};

struct ClipEvent {
    float time = 0;
    std::string name;           ///< the handler registered under this name on the animating component
    std::function<void()> call; ///< called instead of a named handler when set
};

class Clip {
public:
    explicit Clip(std::string name = {}) : name_(std::move(name)) {}

    // Reading
    const std::string& name() const { return name_; }
    float length() const { return length_; }
    Loop loop() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }
    const std::vector<ClipEvent>& events() const { return events_; } ///< in time order

    // Settings
    Clip& length(float seconds);
    Clip& loop(Loop mode);

    // Tracks. The shorthands run from `start` to `end` seconds; an `end` below 0 means the clip's
    // length as set so far.
    Clip& track(Track t);
    /// Adds one key to the track of this path and property, making the track when needed.
    Clip& key(const std::string& path, Property property, Key k);
    Clip& move(const std::string& path, Vec2 from, Vec2 to, float start = 0, float end = -1);
    Clip& moveZ(const std::string& path, float from, float to, float start = 0, float end = -1);
    Clip& scale(const std::string& path, Vec2 from, Vec2 to, float start = 0, float end = -1);
    Clip& rotate(const std::string& path, float fromDegrees, float toDegrees, float start = 0,
                 float end = -1);
    Clip& fade(const std::string& path, float fromAlpha, float toAlpha, float start = 0, float end = -1);
    Clip& tint(const std::string& path, Color from, Color to, float start = 0, float end = -1);
    /// Shows or hides the object at `time`.
    Clip& show(const std::string& path, float time, bool shown);
    /// Swaps the picture to `sprite` at `time`.
    Clip& sprite(const std::string& path, float time, const std::string& sprite);
    /// Shows the pictures one after another, `framesPerSecond` of them a second, from `start`.
    Clip& flipbook(const std::string& path, std::vector<std::string> sprites, float framesPerSecond,
                   float start = 0);
    /// A track that calls `setter` with values going from `from` to `to`.
    Clip& custom(const std::string& path, std::function<void(Object&, float)> setter, float from, float to,
                 float start = 0, float end = -1);

    // Events
    Clip& event(float time, std::string name);
    Clip& event(float time, std::function<void()> call);

private:
    Track& trackFor(const std::string& path, Property property);
    Clip& ramp(const std::string& path, Property property, float from, float to, float start, float end);

    std::string name_;
    float length_ = 1;
    Loop loop_ = Loop::Once;
    std::vector<Track> tracks_;
    std::vector<ClipEvent> events_;
};

} // namespace engine::anim
