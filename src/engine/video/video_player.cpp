#include "engine/video/video_player.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/video/detail/decoder.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <filesystem>

namespace engine::video {

VideoPlayer::VideoPlayer() = default;

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other), path(other.path), loop(other.loop), onEnded(other.onEnded) {}

VideoPlayer::~VideoPlayer() = default;

// ---- opening -----------------------------------------------------------------------------------

void VideoPlayer::fail(const std::string& why) {
    error_ = why;
    playing_ = false;
    decoder_.reset();
    haveAhead_ = false;
    spdlog::error("video '{}' {}", path, why);
    if (onEnded) onEnded(*this);
}

void VideoPlayer::open() {
    decoder_.reset();
    error_.clear();
    openedPath_ = path;
    clock_ = 0;
    length_ = 0;
    endTime_ = -1;
    frameIndex_ = -1;
    haveAhead_ = false;
    atEnd_ = false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        reportMissing("video", path);
        fail("is missing");
        return;
    }
    std::string why;
    decoder_ = detail::Decoder::open(path, why);
    if (!decoder_) {
        fail(why);
        return;
    }
    length_ = decoder_->statedLength();
    haveAhead_ = decoder_->decodeAhead();
    if (!haveAhead_) {
        fail(decoder_->damage().empty() ? "has no frames" : decoder_->damage());
        return;
    }
    // The first frame goes on show at once, so that a prepared video has a picture.
    advance();
}

bool VideoPlayer::prepare() {
    if (!decoder_ || openedPath_ != path) open();
    return decoder_ != nullptr;
}

// ---- playing -----------------------------------------------------------------------------------

void VideoPlayer::play() {
    if (!prepare()) return;
    if (atEnd_ && !startOver()) return;
    playing_ = true;
}

void VideoPlayer::pause() { playing_ = false; }

void VideoPlayer::stop() {
    playing_ = false;
    clock_ = 0;
    if (decoder_ && (frameIndex_ != 0 || atEnd_)) startOver();
}

void VideoPlayer::onDisable() { pause(); }

bool VideoPlayer::startOver() {
    if (!decoder_->rewind()) {
        fail("cannot go back to its start");
        return false;
    }
    clock_ = 0;
    frameIndex_ = -1;
    atEnd_ = false;
    haveAhead_ = decoder_->decodeAhead();
    if (!haveAhead_) {
        fail(decoder_->damage().empty() ? "has no frames" : decoder_->damage());
        return false;
    }
    advance();
    return true;
}

void VideoPlayer::update() {
    if (!playing_ || !decoder_) return;
    // Videos keep to the wall clock, like sound: slowing game time does not slow them.
    clock_ += engine::time().unscaledDeltaTime;
    if (advance() || !playing_) return;
    ended();
}

/// Shows the last frame due by the clock. False once the video has run past its last frame.
bool VideoPlayer::advance() {
    bool changed = false;
    while (haveAhead_ && decoder_->aheadTime() <= clock_ + 1e-6) {
        lastFrameTime_ = decoder_->aheadTime();
        decoder_->takeAhead();
        ++frameIndex_;
        changed = true;
        haveAhead_ = decoder_->decodeAhead();
    }
    if (changed) show();
    if (haveAhead_) return true;
    if (endTime_ < 0) {
        endTime_ = lastFrameTime_ + decoder_->frameDuration();
        std::string damage = decoder_->damage();
        // Some containers end a cut file as if it were whole: its stated length gives it away.
        if (damage.empty() && length_ > endTime_ + decoder_->frameDuration() * 1.5)
            damage = fmt::format("breaks off at {:.2f} s of its {:.2f} s", endTime_, length_);
        if (!damage.empty()) {
            spdlog::error("video '{}' is damaged: {}", path, damage);
            error_ = damage;
            length_ = endTime_;
        }
        length_ = std::max(length_, endTime_);
    }
    return clock_ < endTime_ - 1e-6;
}

void VideoPlayer::show() {
    decoder_->convert(image_);
    if (image_.pixels.empty()) return;
    if (!texture_ || texture_->width != image_.width || texture_->height != image_.height) {
        texture_ = render::createTexture(image_, "video:" + path);
    } else {
        render::updateTexture(texture_, image_);
    }
}

void VideoPlayer::ended() {
    double over = clock_ - endTime_;
    if (loop && !failed()) {
        if (onEnded) onEnded(*this);
        if (!decoder_ || !startOver()) return;
        // Time past the end carries into the next round, so a loop keeps to the clock.
        clock_ = std::max(0.0, over);
        advance();
        return;
    }
    playing_ = false;
    atEnd_ = true;
    clock_ = endTime_;
    if (onEnded) onEnded(*this);
}

} // namespace engine::video
