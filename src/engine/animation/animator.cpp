/*
 * Maps each state name to a clip and the name of its follower, with one playback for the current
 * state. update() advances the playback, which fires events on the way, and enters the follower
 * through play() once the clip has ended.
 */
#include "engine/animation/animator.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::anim {

Animator& Animator::state(const std::string& name, Clip clip) {
    if (defaultState.empty()) defaultState = name;
    // Sets the clip alone, so a follower already given by then() survives.
    states_[name].clip = std::make_shared<const Clip>(std::move(clip));
    return *this;
}

Animator& Animator::then(const std::string& from, const std::string& to) {
    // The state is created if it is not there yet, so then() may come before state(); until a clip
    // is set, play() reports the state as missing.
    states_[from].next = to;
    return *this;
}

void Animator::play(const std::string& state) {
    auto it = states_.find(state);
    if (it == states_.end() || !it->second.clip) {
        reportMissing("animator state", object().path() + ": " + state);
        return;
    }
    current_ = state;
    playback_.start(it->second.clip, object());
}

void Animator::stop() { playback_.stop(); }

void Animator::onEnable() {
    // A state paused by disabling carries on instead.
    if (playOnEnable && !defaultState.empty() && !playback_.playing()) play(defaultState);
}

void Animator::start() {
    // Made while the game runs, the component had no clips yet when it was enabled.
    if (playOnEnable && !defaultState.empty() && !playback_.playing()) play(defaultState);
}

void Animator::update() {
    std::string was = current_;
    bool ended = playback_.advance(engine::time().deltaTime * speed, [this](const ClipEvent& e) { fire(e); });
    // An event handler run by advance() may have entered another state. The follower is then left
    // out, so that it does not override the handler's choice.
    if (!ended || current_ != was) return;
    auto it = states_.find(current_);
    if (it != states_.end() && !it->second.next.empty()) play(it->second.next);
}

} // namespace engine::anim
