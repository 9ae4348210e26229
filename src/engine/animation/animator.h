#pragma once
/// Plays named states, each with a clip, moving on by simple transitions: when a state's clip comes
/// to its end (clips played once), the state named by `then` follows. Advanced once a frame by game
/// time times `speed`; disabling the component pauses it.

#include "engine/animation/animated.h"
#include "engine/animation/playback.h"

#include <map>
#include <memory>
#include <string>

namespace engine::anim {

class Animator : public Animated {
public:
    float speed = 1;
    /// The state entered when the component is enabled or first updated, if `playOnEnable` and no
    /// state is under way (a paused one carries on instead).
    std::string defaultState;
    bool playOnEnable = true;

    // States
    /// Adds a state, replacing one of the same name. The first state becomes the default when there
    /// is none.
    Animator& state(const std::string& name, Clip clip);
    /// When `from` ends, `to` is played.
    Animator& then(const std::string& from, const std::string& to);
    bool hasState(const std::string& name) const { return states_.count(name) > 0; }

    // Playing
    /// Enters a state from the beginning of its clip, even when it is the current one.
    void play(const std::string& state);
    void stop();
    /// The state playing or last played, or an empty name.
    const std::string& currentState() const { return current_; }
    bool isPlaying() const { return playback_.playing(); }
    /// Passes of the current state's clip so far, with the fraction of the current one: 1 when a clip
    /// played once has ended.
    float normalizedTime() const { return playback_.normalizedTime(); }

    void onEnable() override;
    void start() override;
    void update() override;

private:
    struct State {
        std::shared_ptr<const Clip> clip;
        std::string next;
    };
    std::map<std::string, State> states_;
    Playback playback_;
    std::string current_;
};

} // namespace engine::anim
