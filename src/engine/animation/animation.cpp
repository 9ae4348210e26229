/*
 * Keeps a list of shared clips and hands the one chosen by name to a single playback. update()
 * advances that playback and passes the events it meets to fire(). A clip has to be added before
 * play() can find it.
 */
#include "engine/animation/animation.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine::anim {

Animation& Animation::add(Clip clip) {
    // The name is taken before the clip is moved from.
    if (defaultClip.empty()) defaultClip = clip.name();
    auto shared = std::make_shared<const Clip>(std::move(clip));
    for (auto& c : clips_)
        if (c->name() == shared->name()) {
            // Just the list's pointer changes, not the old clip; the next play() of this name
            // picks up the new one.
            c = shared;
            return *this;
        }
    clips_.push_back(std::move(shared));
    return *this;
}

const Clip* Animation::clip(const std::string& name) const {
    for (auto& c : clips_)
        if (c->name() == name) return c.get();
    return nullptr;
}

void Animation::play(const std::string& name) {
    for (auto& c : clips_) {
        if (c->name() != name) continue;
        current_ = name;
        playback_.start(c, object());
        return;
    }
    // An unknown name is reported, and the clip under way and `current_` stay as they were.
    reportMissing("animation clip", object().path() + ": " + name);
}

void Animation::stop() { playback_.stop(); }

bool Animation::isPlaying(const std::string& name) const { return playback_.playing() && current_ == name; }

const std::string& Animation::current() const { return current_; }

void Animation::onEnable() {
    // A clip paused by disabling carries on instead.
    if (playOnEnable && !defaultClip.empty() && !playback_.playing()) play(defaultClip);
}

void Animation::start() {
    // Made while the game runs, the component had no clips yet when it was enabled.
    if (playOnEnable && !defaultClip.empty() && !playback_.playing()) play(defaultClip);
}

void Animation::update() {
    playback_.advance(engine::time().deltaTime * speed, [this](const ClipEvent& e) { fire(e); });
}

} // namespace engine::anim
