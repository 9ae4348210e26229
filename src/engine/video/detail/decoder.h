#pragma once
/// Reads the first picture stream of a video file one frame at a time, keeping the frame on show and
/// the one after it, and turns the frame on show into RGBA pixels. Only the video player includes this.

#include "engine/render/texture.h"

#include <memory>
#include <string>

namespace engine::video::detail {

class Decoder {
public:
    /// Opens `path`; null with `error` set when it is no video we can read.
    static std::unique_ptr<Decoder> open(const std::string& path, std::string& error);
    ~Decoder();
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    int width() const;
    int height() const;
    /// The length the file states, in seconds; 0 when it states none.
    double statedLength() const;
    /// Seconds from one frame to the next.
    double frameDuration() const;

    // Reading ahead
    /// Decodes the frame after the one on show; false at the end of the file (or of what is intact).
    bool decodeAhead();
    /// The time of the frame decoded ahead, from the start of the video.
    double aheadTime() const;
    /// The frame decoded ahead goes on show.
    void takeAhead();
    /// Converts the frame on show.
    void convert(render::Image& out);
    /// Goes back to the first frame; false when the file cannot seek.
    bool rewind();

    /// What was wrong with the file, when reading met damage; empty otherwise.
    const std::string& damage() const;

private:
    struct State;
    explicit Decoder(std::unique_ptr<State> state);
    std::unique_ptr<State> s_;
};

} // namespace engine::video::detail
