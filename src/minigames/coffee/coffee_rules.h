#pragma once
/// The coffee game's rules, apart from any scene: what each machine button pours into the cup, the
/// nine coffees on the menu, the draw of the next order, and the timing bar's green zones.
///
/// A cup holds up to four layers in five slots, bottom first. A slot holds a layer number, which says
/// both the ingredient and the slot it lies in (coffee at the bottom is 5, coffee in slot 1 is 6...),
/// or `empty`. Whipped cream closes the cup: nothing more goes in.

#include <array>
#include <functional>
#include <string_view>

namespace coffee {

constexpr int empty = -1;
using Layers = std::array<int, 5>;
constexpr Layers emptyCup{empty, empty, empty, empty, empty};

/// Layer animators that are not a layer: the spills beside the cup and the overflows over its rim.
constexpr int animatorCount = 29;

/// A machine button's dispenser: the button's object name, the rail position (1 to 5) under it, and
/// the animator and clip of each thing it may do. A fill's animator is its layer number.
struct Dispenser {
    std::string_view button;
    int position;
    std::array<int, 4> fills; ///< layer number per slot 0..3; `empty`: none
    std::array<std::string_view, 4> fillClips;
    int overflowAnimator; ///< `empty`: it cannot overflow
    std::string_view overflowClip;
    int spillAnimator;
    std::string_view spillClip;
    bool closes = false; ///< its layer closes the cup
};

extern const std::array<Dispenser, 5> dispensers;

/// The dispenser of a button's object name; null for any other name.
const Dispenser* dispenserFor(std::string_view button);

/// What one button press does to the cup.
struct Pour {
    enum class Kind { Nothing, Spill, Fill, Overflow };
    Kind kind = Kind::Nothing;
    int animator = empty; ///< the layer animator that plays `clip`
    std::string_view clip;
    int slot = empty;    ///< Fill: the slot that takes the layer
    bool closes = false; ///< Fill: whipped cream, the cup is closed after it
};

/// A press of `button` with the cup at `position`; `open` is false once whipped cream went in.
Pour pour(const Layers& cup, bool open, int position, std::string_view button);

/// The menu: nine coffees, each a name and the layers it needs.
struct Recipe {
    std::string_view name;
    Layers layers;
};
extern const std::array<Recipe, 9> recipes;

/// The last five orders, newest last, as the store keeps them.
using History = std::array<int, 5>;

/// The next order: drawn by `draw` (any integer, taken modulo the menu) until it is none of
/// `recent`. With a full history of five different orders the draw is one of the other four.
int nextOrder(const History& recent, const std::function<int()>& draw);
/// The history after `order`: each entry moves down by one, the newest goes last.
History pushOrder(History recent, int order);

/// Where the timing bar is green: strictly between the inner markers, or strictly beyond an outer one.
struct GreenZones {
    float innerLeft, innerRight, outerLeft, outerRight;
    bool contains(float x) const {
        return (innerLeft < x && x < innerRight) || x < outerLeft || x > outerRight;
    }
};

} // namespace coffee
