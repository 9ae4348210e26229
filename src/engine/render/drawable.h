#pragma once
/// The base of every component that draws in the world. Enabled drawables of shown objects are kept
/// in one list, so that hidden things cost nothing; the renderer orders them by sorting order, then z
/// (further back first), then their place in the object tree.

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <array>
#include <cstdint>
#include <vector>

namespace engine::render {

/// What a drawable needs to know to draw itself this frame.
struct DrawContext {
    Affine worldToWindow;    ///< the camera's mapping for the target being drawn
    float pixelsPerUnit = 1; ///< window pixels per world unit
    Vec2 windowSize{0, 0};
    /// Buffers a drawable may fill and hand to the draw list; shared by all, kept between frames.
    std::vector<Vertex>* vertices = nullptr;
    std::vector<int>* indices = nullptr;
};

class Drawable : public Component {
public:
    int sortingOrder = 0; ///< smaller first (behind), before z is considered

    Drawable() = default;
    Drawable(const Drawable& other);
    ~Drawable() override;

    /// Adds this frame's triangles; `toWindow` maps this object's local space to window pixels.
    virtual void draw(DrawList& list, const DrawContext& context, const Affine& toWindow) = 0;

    /// These keep the list of drawables: a subclass that overrides them calls them too.
    void onEnable() override;
    void onDisable() override;

    /// The enabled drawables of shown objects, in no particular order.
    static const std::vector<Drawable*>& enabledDrawables();

    // Place in the object tree, cached between frames: for ordering ties.
    struct TreeKey {
        static constexpr int maxDepth = 16;
        std::array<std::uint32_t, maxDepth> path{};
        int depth = 0;
        std::uint32_t component = 0; ///< among the drawables of one object
        bool operator<(const TreeKey& other) const;
    };
    const TreeKey& treeKey();

private:
    int registryIndex_ = -1;
    TreeKey key_;
    std::array<std::uint32_t, 64> hints_{}; ///< last known sibling index at each level, from the bottom
};

} // namespace engine::render
