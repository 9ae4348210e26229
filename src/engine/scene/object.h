#pragma once
/// A named, tagged thing in a scene: a place in the tree, a transform and a list of components.
///
/// An object is shown (active) or hidden; a hidden object hides its whole subtree, and its components
/// get no callbacks. Children are kept in drawing order.

#include "engine/scene/component.h"
#include "engine/scene/math.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

class World;
struct Scene;

class Object {
public:
    std::string name;
    std::string tag;

    // Transform, relative to the parent
    Vec3 localPosition{0, 0, 0};
    float localRotation = 0; ///< degrees, counter-clockwise
    Vec3 localScale{1, 1, 1};

    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }
    World& world() const { return *world_; }
    Scene* scene() const { return scene_; }

    // Shown and hidden
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    // The tree
    Object* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    /// The child at `index`; throws `MissingReference` when there is none.
    Object& child(int index) const;
    /// The first child with this name; throws when there is none.
    Object& child(std::string_view childName) const;
    /// The first child with this name, or null.
    Object* findChild(std::string_view childName) const;
    /// A descendant by a path of names, "Panel/Buttons/Ok", or null.
    Object* findPath(std::string_view path) const;
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    /// A new child at the end of the list.
    Object& addChild(std::string childName);
    /// Moves this object under `newParent` (null: a root of its scene), keeping its world place
    /// when `keepWorld` is set.
    void setParent(Object* newParent, bool keepWorld = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling();
    bool isChildOf(const Object& ancestor) const;
    /// Changes whenever any object is made, destroyed, shown, hidden or moved in its tree, or gains or
    /// loses a component, so that what a pass gathered from the tree can be kept while nothing changed.
    static std::uint64_t treeVersion();
    /// The `treeVersion` at which this object's shown children or its components last changed (a
    /// child shown, hidden, added, removed or moved; a component added or removed).
    std::uint64_t ownChange() const { return ownChange_; }
    /// The latest `ownChange` of this object and everything below it: a pass that gathered from the
    /// tree at some version looks again only below objects changed since.
    std::uint64_t subtreeChange() const { return subtreeChange_; }

    // Components
    template <class T, class... Args>
    T& add(Args&&... args);
    /// The first component of type T, or null.
    template <class T>
    T* find() const;
    /// The first component of type T; throws `MissingReference` when there is none.
    template <class T>
    T& get() const;
    /// The first T on this object or below it, shown objects only unless `includeHidden`.
    template <class T>
    T* findInChildren(bool includeHidden = false) const;
    template <class T>
    std::vector<T*> findAllInChildren(bool includeHidden = false) const;
    /// The first T on this object or above it.
    template <class T>
    T* findInParents() const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // World transform
    Affine worldMatrix() const;
    Vec3 position() const;
    void setPosition(Vec3 world);
    float rotation() const;
    void setRotation(float worldDegrees);
    Vec3 lossyScale() const;
    Vec3 toLocal(Vec3 world) const;
    Vec3 toWorld(Vec3 local) const;

    /// Destroys this object and its subtree at the end of the frame.
    void destroy();
    bool destroying() const { return destroying_; }

    /// The path of names from the root, joined by '/'.
    std::string path() const;

private:
    friend class World;
    friend class Component;
    Object(World& world, Scene* scene, std::string name);
    /// Moves `treeVersion` on.
    static void treeChanged();
    /// Moves `treeVersion` on and marks this object's own change, and its subtree's up to the root.
    void changed();
    /// `changed` of the object whose children list holds this one (itself for a root).
    void placeChanged();

    void attachComponent(std::unique_ptr<Component> c, unsigned hooks,
                         std::unique_ptr<Component> (*clone)(const Component&));

    World* world_;
    Scene* scene_;
    Object* parent_ = nullptr;
    std::shared_ptr<Anchor> anchor_;
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool pending_ = false; ///< built but not yet brought to life (scene building, copying)
    bool destroying_ = false;
    std::uint64_t ownChange_ = 0;
    std::uint64_t subtreeChange_ = 0;
};

// ---- templates -------------------------------------------------------------------------------

namespace detail {
/// Whether a class overrides a per-frame callback (a static of the same name hides it: no callback).
template <class P>
constexpr bool overrides() {
    return std::is_member_function_pointer_v<P> && !std::is_same_v<P, void (Component::*)()>;
}
template <class T>
unsigned hooksOf() {
    unsigned h = 0;
    if constexpr (overrides<decltype(&T::update)>()) h |= HookUpdate;
    if constexpr (overrides<decltype(&T::fixedUpdate)>()) h |= HookFixedUpdate;
    if constexpr (overrides<decltype(&T::lateUpdate)>()) h |= HookLateUpdate;
    return h;
}
template <class T>
std::unique_ptr<Component> cloneOf(const Component& c) {
    if constexpr (std::is_copy_constructible_v<T>) {
        return std::make_unique<T>(static_cast<const T&>(c));
    } else {
        throw MissingReference(std::string("cannot copy a component of type ") + typeid(T).name());
    }
}
} // namespace detail

template <class T, class... Args>
T& Object::add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *c;
    attachComponent(std::move(c), detail::hooksOf<T>(), &detail::cloneOf<T>);
    return ref;
}

template <class T>
T* Object::find() const {
    for (auto& c : components_) {
        if constexpr (std::is_final_v<T>) {
            // Nothing derives from a final kind: its exact type says it, far more cheaply than a cast
            // that searches the class tree (the interface asks for its rectangles many times a frame).
            // The engine and the game link into one program, so each class has one type_info: its
            // address says it, where comparing the two would compare the names of unlike types.
            if (&typeid(*c) == &typeid(T) && !c->destroying_) return static_cast<T*>(c.get());
        } else if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroying_) {
            return t;
        }
    }
    return nullptr;
}

template <class T>
T& Object::get() const {
    if (auto* t = find<T>()) return *t;
    throw MissingReference("object '" + path() + "' has no component " + typeid(T).name());
}

template <class T>
T* Object::findInChildren(bool includeHidden) const {
    if (!includeHidden && !activeInHierarchy()) return nullptr;
    if (auto* t = find<T>()) return t;
    for (auto& ch : children_)
        if (auto* t = ch->findInChildren<T>(includeHidden)) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Object::findAllInChildren(bool includeHidden) const {
    std::vector<T*> out;
    auto walk = [&](auto& self, const Object& o) -> void {
        if (!includeHidden && !o.activeInHierarchy()) return;
        for (auto& c : o.components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& ch : o.children_) self(self, *ch);
    };
    walk(walk, *this);
    return out;
}

template <class T>
T* Object::findInParents() const {
    for (const Object* o = this; o; o = o->parent_)
        if (auto* t = o->find<T>()) return t;
    return nullptr;
}

template <class T>
T* Component::find() const {
    return object_->find<T>();
}
template <class T>
T& Component::get() const {
    return object_->get<T>();
}

} // namespace engine
