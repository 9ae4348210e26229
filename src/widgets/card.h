#pragma once
/// A card of the store or the album: a picture in a paper well, the item's name, and below it what the
/// player can do: a price tag with the coin, a check mark when it is owned, a lock (and why) when it
/// cannot be had yet. Owned cards are also teal, but never by colour alone.

#include "engine/scene/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"

#include <cstdint>
#include <functional>
#include <string>

namespace widgets {

enum class CardState { ForSale, Owned, Locked };

struct CardOptions {
    std::string name;    ///< the item's name, as a catalogue would print it
    std::string picture; ///< sprite name of the item
    std::int64_t price = 0;
    CardState state = CardState::ForSale;
    std::string lockedText; ///< why it is locked ("Level 4"); none: the lock alone
    std::function<void()> onClick;
};

struct Card {
    engine::Ref<engine::Object> root;
    engine::Ref<engine::ui::Rect> rect;
    engine::Ref<engine::ui::Button> button;
    engine::Ref<engine::ui::Image> frame;
    engine::Ref<engine::ui::Image> well;
    engine::Ref<engine::ui::Image> picture;
    engine::Ref<engine::ui::Label> name;
    engine::Ref<engine::Object> priceTag;
    engine::Ref<engine::ui::Label> price;
    engine::Ref<engine::ui::Image> check;
    engine::Ref<engine::Object> lockTag;
    engine::Ref<engine::ui::Label> lockText;
};

/// A card of the theme's size under `parent` (a grid sizes it to its cells).
Card card(engine::Object& parent, const CardOptions& options);

/// A card's paper face, "Background", filling `parent`: the whole card is its button, which squashes
/// and sounds under a finger. Callers add what the card shows on or over it.
engine::ui::Button& cardFace(engine::Object& parent);

/// Shows the card as for sale at `price`, owned or locked.
void setCardState(const Card& card, CardState state, std::int64_t price = 0);

} // namespace widgets
