#pragma once
/// PurchaseOfRenovationObjects: sells a renovation object (6000 to 6599) or a home item for coins and
/// records it in "RenovationList", one object to each group of a hundred numbers.

#include "engine/scene/component.h"
#include "items/product_games.h"

#include <optional>
#include <string>

class PurchaseOfRenovationObjects : public engine::Component {
public:
    void Buy(ProductGames& product);

    /// The first number of the hundred `id` is kept by: 0 to 599 for home items, 6000 to 6599 for
    /// renovation objects; none for the rest.
    static std::optional<int> groupOf(int id);
};
