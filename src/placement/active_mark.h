#pragma once
/// ActiveMark: says that a card of a culled row shows something. A row hides itself once a full
/// row's worth of its cards carry no mark, so empty rows cost nothing while the list scrolls.

#include "engine/scene/component.h"

class ActiveMark final : public engine::Component {
public:
    bool active = false; ///< set when the card is filled; never cleared
};
