/*
 * Holds the coffee tables and decides, without touching a scene, what a press pours and which
 * order comes next. `pour` finds the button's dispenser, then checks the cup's position and its
 * first empty slot; it only describes the outcome, and the caller has to apply it. `nextOrder`
 * reads the history that `pushOrder` builds.
 */
#include "minigames/coffee/coffee_rules.h"

#include <algorithm>

namespace coffee {

// The clip names are those of the cup's layer animators.
const std::array<Dispenser, 5> dispensers{{
    {"кофе",
     1,
     {5, 6, 7, 8},
     {"CofeAnim1", "CofeAnim2", "CofeAnim3", "CofeAnim4"},
     25,
     "perelivCofe",
     0,
     "prolivCofe"},
    {"молоко",
     2,
     {9, 10, 11, 12},
     {"наполнение молоком 1", "наполнение молоком 2", "наполнение молоком 3", "наполнение молоком 4"},
     26,
     "perelivMilk",
     1,
     "prolivMilk"},
    {"взбитое молоко",
     3,
     {13, 14, 15, 16},
     {"ShakeMilk1", "ShakeMilk2", "ShakeMilk3", "ShakeMilk4"},
     27,
     "perelivShakeMilk",
     3,
     "prolivShakeMilk"},
    {"шоколад",
     4,
     {17, 18, 19, 20},
     {"Chokolate1", "Chokolate2", "Chokolate3", "Chokolate4"},
     28,
     "perelivChocolate",
     2,
     "proliv"},
    {"взбитые сливки",
     5,
     {empty, 22, 23, 24},
     {"", "slivki1", "slivki2", "slivki3"},
     empty,
     "",
     4,
     "slivkiProliv",
     true},
}};

// Each number must equal the dispenser's fill for that slot. Cappuccino is 5, 10, 15, 16: coffee
// at the bottom, milk in slot 1, then whipped milk in slots 2 and 3.
const std::array<Recipe, 9> recipes{{
    {"Espresso", {5, empty, empty, empty, empty}},
    {"Flat White", {5, 10, 11, empty, empty}},
    {"Cappuccino", {5, 10, 15, 16, empty}},
    {"Macchiato", {5, 6, 15, empty, empty}},
    {"Latte", {5, 10, 11, 16, empty}},
    {"Con Panna", {5, 22, empty, empty, empty}},
    {"Latte Macchiato", {5, 10, 11, 24, empty}},
    {"Mocha", {17, 6, 11, 24, empty}},
    {"Marocchino", {17, 6, 15, empty, empty}},
}};

const Dispenser* dispenserFor(std::string_view button) {
    for (const auto& d : dispensers)
        if (d.button == button) return &d;
    return nullptr;
}

Pour pour(const Layers& cup, bool open, int position, std::string_view button) {
    Pour p;
    const Dispenser* d = dispenserFor(button);
    if (!open || !d) return p;
    // Position is checked before the cup's contents, so a misplaced cup gives a spill even when it
    // is full.
    if (position != d->position) return {Pour::Kind::Spill, d->spillAnimator, d->spillClip};
    auto first = std::find(cup.begin(), cup.end(), empty);
    if (first == cup.end()) return p;
    int slot = static_cast<int>(first - cup.begin());
    // With {5, 10, empty, ...} the slot is 2 and milk gives layer 11. Four layers make it 4, which
    // is past the fills and means an overflow.
    if (slot < 4) {
        int layer = d->fills[static_cast<std::size_t>(slot)];
        if (layer == empty) return p; // whipped cream on an empty cup
        return {Pour::Kind::Fill, layer, d->fillClips[static_cast<std::size_t>(slot)], slot, d->closes};
    }
    if (d->overflowAnimator == empty) return p; // whipped cream on a full cup
    return {Pour::Kind::Overflow, d->overflowAnimator, d->overflowClip};
}

int nextOrder(const History& recent, const std::function<int()>& draw) {
    const int n = static_cast<int>(recipes.size());
    // Five different recent orders leave four; a history with repeats leaves more.
    for (;;) {
        // The second modulo brings negative draws into range: with nine recipes, -1 becomes 8.
        int i = ((draw() % n) + n) % n;
        if (std::find(recent.begin(), recent.end(), i) == recent.end()) return i;
    }
}

History pushOrder(History recent, int order) {
    // The rotation brings the oldest entry to the back, where the new order replaces it: {1, 2, 3,
    // 4, 5} with 7 becomes {2, 3, 4, 5, 7}.
    std::rotate(recent.begin(), recent.begin() + 1, recent.end());
    recent.back() = order;
    return recent;
}

} // namespace coffee
