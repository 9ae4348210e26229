#pragma once
/// Plays a video file from disk into a picture that the interface can show: each frame it decodes up
/// to the frame due on the player's clock and puts that frame into its texture. Decoding runs on the
/// main loop. A missing or damaged file is logged and ends the video; it never stops the game.

#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <functional>
#include <memory>
#include <string>

namespace engine::video {

namespace detail {
class Decoder;
}

class VideoPlayer : public Component {
public:
    VideoPlayer();
    /// A copy takes the settings, not the open file or what it shows.
    VideoPlayer(const VideoPlayer& other);
    ~VideoPlayer() override;

    // Settings
    std::string path; ///< a local file; changing it takes effect at the next `prepare` or `play`
    bool loop = false;
    /// Called each time the video reaches its end (also when it loops), and when it fails.
    std::function<void(VideoPlayer&)> onEnded;

    // Playing
    /// Opens the file and decodes its first frame, without starting; false when it cannot be played.
    bool prepare();
    /// Starts or resumes; after the end of a video that does not loop, starts it over.
    void play();
    /// Holds the frame on show.
    void pause();
    /// Stops and goes back to the first frame.
    void stop();

    // State
    bool isPlaying() const { return playing_; }
    bool isPrepared() const { return decoder_ != nullptr; }
    /// True once the file was found missing or damaged; `error()` says how.
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    /// Seconds into the video.
    double time() const { return clock_; }
    /// Seconds; 0 before the video is prepared.
    double length() const { return length_; }
    /// The number of the frame on show, counting from 0 at the start of the file; -1 before any.
    int frameIndex() const { return frameIndex_; }

    // The picture
    /// The frame on show, RGBA, rows top first; empty before the first frame.
    const render::Image& frameImage() const { return image_; }
    /// A texture with the frame on show, made with the first frame.
    const render::TexturePtr& texture() const { return texture_; }

    void update() override;
    void onDisable() override;

private:
    void open();
    void fail(const std::string& why);
    bool advance();
    void show();
    void ended();
    bool startOver();

    std::unique_ptr<detail::Decoder> decoder_;
    std::string openedPath_;
    std::string error_;
    render::Image image_;
    render::TexturePtr texture_;
    double clock_ = 0;
    double length_ = 0;
    double endTime_ = -1; ///< once the last frame is known: when it leaves the screen
    double lastFrameTime_ = 0;
    int frameIndex_ = -1;
    bool haveAhead_ = false;
    bool playing_ = false;
    bool atEnd_ = false;
};

} // namespace engine::video
