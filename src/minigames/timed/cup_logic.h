#pragma once
/// The coffee game's cup: the five layers poured into it so far, from the bottom.

#include "engine/scene/component.h"

#include <array>

/// CupLogic: the coffee game's cup.
class CupLogic : public engine::Component {
public:
    static constexpr int empty = -1;
    using Layers = std::array<int, 5>;

    /// The layer slots; `empty` where nothing is poured. Leaving the game empties the cup.
    inline static Layers indexLists{empty, empty, empty, empty, empty};

    /// Empties the cup.
    static void clear() { indexLists.fill(empty); }
};
