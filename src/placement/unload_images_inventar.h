#pragma once
/// UnloadImagesInventar: the culling of one row of cards in a scrolling list. Only rows inside the band
/// between two marks (a little more than the visible part of the list) show their cards, so that a
/// list of every owned item draws no more than a screenful; a row whose cards are all empty hides
/// itself for good, until the list is filled again. With a `readAhead` margin, a row in that outer
/// part of the band at either end keeps its cards hidden until its rectangle reaches the inner part,
/// and has their pictures read meanwhile, so that they show as soon as the row scrolls into view.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <vector>

namespace placement {
class InventoryPicture;
}

class UnloadImagesInventar : public engine::Component {
public:
    engine::Ref<engine::Object> posUp;   ///< the band's upper limit
    engine::Ref<engine::Object> posDown; ///< the band's lower limit
    int limit = 3;                       ///< cards per row
    int count = 0;                       ///< empty cards met in a row, across frames
    float readAhead = 0;                 ///< the band's outer part at each end, in the marks' units

    void update() override;

private:
    /// The picture of each card, found once.
    placement::InventoryPicture* pictureOf(int card);
    std::vector<engine::Ref<placement::InventoryPicture>> pictures_;
    std::vector<bool> looked_;
};
