#pragma once
/// The anchored rectangle of an interface object: where it sits and how large it is, relative to its
/// parent's rectangle, in canvas units.
///
/// The anchors are fractions of the parent's rectangle; the pivot is the point of this rectangle that
/// `anchoredPosition` places (relative to the anchors' point) and that scale and rotation turn about.
/// The rectangle writes the object's local position, so code that moves `localPosition` still works:
/// such a move shifts `anchoredPosition` by the same amount. Scale and rotation are honoured when
/// drawing and touching.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <array>

namespace engine::ui {

/// An axis-aligned rectangle in canvas units, y up.
struct Box {
    Vec2 min{0, 0};
    Vec2 size{0, 0};

    Vec2 max() const { return min + size; }
    Vec2 center() const { return min + size * 0.5f; }
    bool contains(Vec2 p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

class Rect final : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition{0, 0};
    Vec2 sizeDelta{100, 100}; ///< the size beyond what the anchors span

    /// The Rect of `o`, added when it has none.
    static Rect& of(Object& o);

    // Size
    Vec2 size() const;
    /// `size` given what `boxOf` gives for the parent.
    Vec2 sizeIn(const Box& parent) const;
    /// Sets the size whatever the anchors span.
    void setSize(Vec2 size);
    /// Stretches over the whole parent, `inset` units inside each edge.
    void fillParent(float inset = 0);

    // Places
    /// This rectangle in its own local space (the origin at the pivot).
    Box localBox() const;
    /// This rectangle in its parent's local space, before its own scale and rotation.
    Box boxInParent() const;
    /// The local position the anchors and `anchoredPosition` give.
    Vec2 placedPosition() const;
    /// The corners on the canvas (scale and rotation included): bottom left, bottom right, top right,
    /// top left.
    std::array<Vec2, 4> worldCorners() const;
    /// The bounds of the corners on the canvas.
    Box worldRect() const;

    /// Takes in any move of the local position made since the last write, then writes the position.
    void settle();
    /// `settle` and `localBox` for a rectangle that is no canvas root, given its parent's box (what
    /// `boxOf` gives for the parent): a pass down the tree hands each level's box to the next instead
    /// of every rectangle looking up its parents again.
    void settleIn(const Box& parent);
    Box localBoxIn(const Box& parent) const;

private:
    Vec2 written_{0, 0};
};

/// The rectangle that the children of `o` are placed in, in o's local space: its Rect, the whole
/// canvas for a canvas root, or an empty box at its origin.
Box boxOf(const Object& o);

} // namespace engine::ui
