#pragma once
/// The coffee game's order card. So far it holds the class-wide references that a location switch
/// hides when the player leaves the game: the success panel and its exit button.

#include "engine/scene/component.h"
#include "engine/scene/object.h"

/// OferCard: the coffee game's order card.
class OferCard : public engine::Component {
public:
    // Shared with the location switch; either may point at an object of a scene already gone
    inline static engine::Ref<engine::Object> panelSucceeds; ///< the success panel
    inline static engine::Ref<engine::Object> OutButs;       ///< the exit button
};
