#pragma once
/// UnloadImagesInventar: the culling of one row of cards in a scrolling list. Only rows inside the band
/// between two marks (a little more than the visible part of the list) show their cards, so that a
/// list of every owned item draws no more than a screenful; a row whose cards are all empty hides
/// itself for good, until the list is filled again.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

class UnloadImagesInventar : public engine::Component {
public:
    engine::Ref<engine::Object> posUp;   ///< the band's upper limit
    engine::Ref<engine::Object> posDown; ///< the band's lower limit
    int limit = 3;                       ///< cards per row
    int count = 0;                       ///< empty cards met in a row, across frames

    void update() override;
    /// How far the row lies from the middle of the band, which is about the middle of the view.
    float distanceFromMiddle() const;
};
