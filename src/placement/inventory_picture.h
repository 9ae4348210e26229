#pragma once
/// The picture of an inventory card, shown once the card is shown near the view: a full inventory has
/// hundreds of cards, and its rows outside the view stay hidden, so only the pictures of the rows near
/// the view are read, as they scroll in. Their files are read on a worker thread, ahead of the rows
/// coming into view, so that a frame never waits for one; a card whose picture is still being read
/// shows its plain well, for a few frames at most. A list that has just been opened or filled shows
/// every picture at once.

#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

namespace engine::ui {
class Image;
}

namespace placement {

/// Tells a list that has just been opened or filled from one that scrolls. A picture that waits for
/// its pixels in a frame after `quietFrames` frames in which none waited is shown at once, decoded
/// with the others of its frame as they are drawn; in the frames that follow, pictures wait for the
/// worker.
class QuietList {
public:
    explicit QuietList(int quietFrames) : quietFrames_(quietFrames) {}

    /// Whether a picture that waits in `frame` is shown at once.
    bool showAtOnce(std::uint64_t frame);

private:
    int quietFrames_;
    std::uint64_t frame_ = 0;
    std::uint64_t lastWait_ = 0; ///< the last frame a picture waited in; 0 before any
    bool atOnce_ = false;        ///< the answer in `frame_`
};

class InventoryPicture : public engine::Component {
public:
    /// Frames without a picture waiting after which the list counts as still again.
    static constexpr int quietFrames = 10;
    /// How long a shown card waits for its picture from the worker, however fast or slow the frames
    /// come; then it is decoded as it is drawn.
    static constexpr std::chrono::milliseconds longestWait{150};

    std::string picture; ///< the picture's name, "home/100"; shown at the end of a frame it is shown in

    void lateUpdate() override;
    /// Has the picture read on the worker while its card is hidden near the view.
    void readAhead();

private:
    /// Puts `picture` on the image, fitted to the card but hidden until its pixels are in memory.
    void take();
    /// The size level `image` draws `sprite` from.
    int levelDrawn(const engine::ui::Image& image, const engine::render::Sprite& sprite) const;

    std::string taken_;  ///< the picture on the image
    bool shown_ = false; ///< whether it shows
    /// Since when its card has shown without it; none while it has not waited.
    std::optional<std::chrono::steady_clock::time_point> waitingSince_;
    /// The texture and size level last read ahead, so that a card waiting near the view asks once.
    const engine::render::Texture* readFor_ = nullptr;
    int readLevel_ = -1;
};

} // namespace placement
