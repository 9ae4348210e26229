/*
 * Keeps an unordered registry of enabled drawables and works out, for each, a key that sorts it by
 * its place in the scene tree. Each drawable stores its own registry slot, so adding and removing
 * need no search. Keys are rebuilt on every request, with remembered sibling positions making that
 * cheap while the tree stays the same.
 */
#include "engine/render/drawable.h"

#include "engine/scene/world.h"

#include <algorithm>

namespace engine::render {

namespace {
std::vector<Drawable*>& registry() {
    static std::vector<Drawable*> all;
    return all;
}

/// The index of `item` in `list`, trying the last known place first.
template <class List, class T>
std::uint32_t indexIn(const List& list, const T* item, std::uint32_t hint) {
    // The hint is checked before use, so a stale one costs a linear search, not a wrong answer.
    if (hint < list.size() && list[hint].get() == item) return hint;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == item) return static_cast<std::uint32_t>(i);
    return 0;
}
} // namespace

// The registry slot, key and hints are deliberately not copied: a copy sharing the slot would
// remove the original when disabled.
Drawable::Drawable(const Drawable& other) : Component(other), sortingOrder(other.sortingOrder) {}

Drawable::~Drawable() {
    if (registryIndex_ >= 0) onDisable();
}

const std::vector<Drawable*>& Drawable::enabledDrawables() { return registry(); }

void Drawable::onEnable() {
    if (registryIndex_ >= 0) return;
    registryIndex_ = static_cast<int>(registry().size());
    registry().push_back(this);
}

void Drawable::onDisable() {
    if (registryIndex_ < 0) return;
    auto& all = registry();
    // The last entry fills the gap: removing A from A, B, C leaves C, B. When this is the last
    // entry it is moved onto itself, so its own index must be reset after these steps.
    all[static_cast<std::size_t>(registryIndex_)] = all.back();
    all.back()->registryIndex_ = registryIndex_;
    all.pop_back();
    registryIndex_ = -1;
}

bool Drawable::TreeKey::operator<(const TreeKey& o) const {
    // The first difference from the root decides; otherwise the ancestor comes first. Path 0,2
    // sorts before 0,2,1, which sorts before 0,3.
    int n = std::min(depth, o.depth);
    for (int i = 0; i < n; ++i)
        if (path[static_cast<std::size_t>(i)] != o.path[static_cast<std::size_t>(i)])
            return path[static_cast<std::size_t>(i)] < o.path[static_cast<std::size_t>(i)];
    if (depth != o.depth) return depth < o.depth;
    return component < o.component;
}

const Drawable::TreeKey& Drawable::treeKey() {
    // Bottom up: each object's place among its siblings, then the scene (the active one before the
    // kept one); apart, this component's place on its object. hints_[0] is for the component.
    const Object& owner = object();
    key_.component = indexIn(owner.components(), static_cast<const Component*>(this), hints_[0]);
    hints_[0] = key_.component;

    std::array<std::uint32_t, 66> up{};
    int n = 0;
    for (const Object* o = &owner; o && n < 62; o = o->parent()) {
        std::uint32_t& hint = hints_[static_cast<std::size_t>(n + 1)];
        const Object* parent = o->parent();
        if (parent) {
            hint = indexIn(parent->children(), o, hint);
        } else if (o->scene()) {
            hint = indexIn(o->scene()->roots, o, hint);
        } else {
            hint = 0;
        }
        up[static_cast<std::size_t>(n++)] = hint;
        // Added after the root object, so that reversing puts the scene first.
        if (!parent) up[static_cast<std::size_t>(n++)] = o->scene() == &o->world().keptScene() ? 1 : 0;
    }
    // Gathered from the object upward, so it is reversed here: 2, 0, 1 becomes 1, 0, 2. Paths
    // longer than maxDepth keep the end nearest the root.
    key_.depth = std::min(n, TreeKey::maxDepth);
    for (int i = 0; i < key_.depth; ++i)
        key_.path[static_cast<std::size_t>(i)] = up[static_cast<std::size_t>(n - 1 - i)];
    return key_;
}

} // namespace engine::render
