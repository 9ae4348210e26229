#pragma once
/// The picture of an inventory card, shown once the card is shown near the view: a full inventory has
/// hundreds of cards, and its rows outside the view stay hidden, so only the pictures of the rows in
/// view are decoded, as they scroll in. While the list scrolls, a few pictures a frame are decoded,
/// those nearest the middle of the view first, so that rows coming into view never make one frame
/// dearer than the others; a card waiting for its picture shows its plain well. Pictures decoded
/// already are shown at once, and so is every picture of a list that has just been opened or filled.

#include "engine/render/texture.h"
#include "engine/scene/component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace placement {

/// Which of the pictures waiting to be decoded may be decoded in a frame. Each waiting picture asks in
/// every frame it waits; the asks of one frame are ranked, nearest first, at the first ask of the next,
/// and the first `perFrame` of them are let through then. After `quietFrames` frames without asks
/// (a list just opened or filled), every ask of the frame is let through at once.
class DecodeQueue {
public:
    DecodeQueue(int perFrame, int quietFrames) : perFrame_(perFrame), quietFrames_(quietFrames) {}

    /// Whether `who`, `distance` from the view, may decode its picture in `frame`; if not, it asks
    /// again in the next frame.
    bool ask(const void* who, float distance, std::uint64_t frame);

private:
    struct Ask {
        const void* who;
        float distance;
    };
    void turn(std::uint64_t frame);

    int perFrame_;
    int quietFrames_;
    std::vector<Ask> asks_;            ///< the asks of the frame `frame_`
    std::vector<const void*> granted_; ///< those that may decode in the frame `frame_`
    std::uint64_t frame_ = 0;
    std::uint64_t lastAsk_ = 0; ///< the last frame with an ask; 0 before any
    bool burst_ = false;        ///< every ask of the frame `frame_` goes through
};

class InventoryPicture : public engine::Component {
public:
    /// Pictures decoded in a frame while a list scrolls: a row's worth, so that a fast scroll keeps up.
    static constexpr int perFrame = 5;
    /// Frames without a picture to decode after which the list counts as still again.
    static constexpr int quietFrames = 10;

    std::string picture; ///< the picture's name, "home/100"; shown at the end of a frame it is shown in

    void lateUpdate() override;

private:
    std::string shown_;
    engine::render::SpritePtr waiting_; ///< the picture to show, held while it waits its turn
};

} // namespace placement
