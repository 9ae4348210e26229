#pragma once
/// The picture of an inventory card, read once the card is shown near the view: a full inventory has
/// hundreds of cards, and its rows outside the view stay hidden, so only the pictures of the rows in
/// view are read from the disk, as they scroll in. The reading is spread over frames, a few
/// milliseconds of it in each, so that a row coming into view never stalls the scrolling.

#include "engine/scene/component.h"

#include <cstdint>
#include <string>

namespace placement {

class InventoryPicture : public engine::Component {
public:
    /// The reading that one frame may do for all the cards together; one picture is always read.
    static constexpr double budgetMs = 6;

    std::string picture; ///< the picture's name, "home/100"; read at the end of a frame it is shown in

    void lateUpdate() override;

private:
    std::string shown_;
    inline static std::uint64_t frame_ = 0;
    inline static double spentMs_ = 0;
};

} // namespace placement
