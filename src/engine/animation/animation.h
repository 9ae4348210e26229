#pragma once
/// Plays one of a set of clips on its object, by name. Playing a clip stops the one before and starts
/// the new one from its beginning. The clip advances once a frame by game time; disabling the
/// component pauses it, and a clip that ended leaves its last frame alone.

#include "engine/animation/animated.h"
#include "engine/animation/playback.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::anim {

class Animation : public Animated {
public:
    /// The clip played when the component is enabled or first updated, if `playOnEnable` and no clip is
    /// under way (a paused one carries on instead).
    std::string defaultClip;
    bool playOnEnable = true;
    float speed = 1;

    // Clips
    /// Adds a clip, replacing one of the same name. The first clip added becomes the default when
    /// there is none.
    Animation& add(Clip clip);
    const Clip* clip(const std::string& name) const;

    // Playing
    void play(const std::string& name);
    void play() { play(defaultClip); }
    void stop();
    bool isPlaying(const std::string& name) const;
    bool isPlaying() const { return playback_.playing(); }
    /// The clip playing or last played, or an empty name.
    const std::string& current() const;
    /// Seconds into the clip playing.
    float time() const { return playback_.clipTime(); }

    void onEnable() override;
    void start() override;
    void update() override;

private:
    std::vector<std::shared_ptr<const Clip>> clips_;
    Playback playback_;
    std::string current_;
};

} // namespace engine::anim
