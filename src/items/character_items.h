#pragma once
/// CharacterItems: the card of one outfit in the clothes store or the wardrobe. An outfit is an
/// OutfitNumber: the visitor is the number divided by 100 (Ch1 to Ch16), the outfit the remainder.
/// The card buys the outfit for coins into "ClothesBuyed", shows whether it can be worn (owned, and its
/// visitor present by "Ch<N>Enable"), and wears it: "ClothesBuyedInLocation" takes it in place of the
/// visitor's outfit and the player is taken to the location where that visitor stands.
///
/// Its children, which the panels address by index: 0 the background with the wear button, 1 the
/// name, 3 the picture, 4 the price tag (the buy button) whose child 1 is the price text.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace engine::ui {
class Label;
class Image;
} // namespace engine::ui

class CharacterItems : public engine::Component {
public:
    /// What wearing an outfit does beside recording it: the item whose slot the location's view turns
    /// to (-1: none) and the JumpTarget of the visitor's location (0: no move).
    struct Trip {
        int cameraItem = -1;
        int target = 0;
    };

    // Set on the scene object
    int Id = -1;   ///< the OutfitNumber; -1: an empty card, which gets no name
    int Price = 0; ///< in coins
    engine::Ref<engine::ui::Label> Name;
    engine::Ref<engine::ui::Image> FaviImage;
    std::vector<std::string> simb; ///< "ClothesBuyed" cut at "," by the last `Reload`

    void start() override { Reload(); }

    /// Buys the outfit when the balance covers the price: the coins, the "money" and "cloth" events, the
    /// owned list, the card's look and one season point. A short balance changes nothing.
    void Buy();
    /// When the outfit is owned and its visitor present, enables the wear button and hides the price tag.
    void Reload();
    /// Wears the outfit, unless it is worn already: records it, plays the way out of the store, asks the
    /// location for its camera nudge and moves there.
    void Set();
    /// Kept for the scene's buttons; they change nothing.
    void SwitchLocation() {}
    void SwitchCamera() {}

    /// The visitor of an OutfitNumber (its number divided by 100).
    static int characterOf(int outfit) { return outfit / 100; }
    /// Whether the visitor of `outfit` is present ("Ch<N>Enable" is 1).
    static bool present(int outfit);
    /// The camera nudge and the move that wearing `outfit` brings.
    static Trip tripOf(int outfit);
};
