#pragma once
/// The base of layouts that place the children of their object within its rectangle (rows, columns,
/// grids). Hidden children and children without a rectangle are left out and take no room.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <vector>

namespace engine::ui {

class Rect;
struct Box;

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
};

/// Where the children as a block sit within the padded rectangle.
enum class Alignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class LayoutGroup : public Component {
public:
    Padding padding;
    float spacing = 0;
    Alignment childAlignment = Alignment::UpperLeft;

    /// The children it places: shown ones with a rectangle, in sibling order.
    std::vector<Rect*> laidOutChildren() const;
    /// The size that holds its children and its padding.
    virtual Vec2 preferredSize() const = 0;
    /// Places (and perhaps sizes) its children within its rectangle.
    virtual void arrange() = 0;
    virtual bool controlsChildSizes() const { return false; }

protected:
    /// The fraction (0 left/bottom .. 1 right/top) of the spare room put before the block, per axis.
    Vec2 alignmentShare() const;
    /// Puts a child at a box given in this object's local space; `box` is this object's rectangle.
    static void place(Rect& child, const Box& box, Vec2 min, Vec2 size);
};

/// The size an object would take: its layout's, its text's, its picture's, or the one it has.
Vec2 preferredSizeOf(const Object& o);
/// The same, given what `boxOf` gives for o's parent (a layout asking of each of its children).
Vec2 preferredSizeOf(const Object& o, const Box& parent);

} // namespace engine::ui
