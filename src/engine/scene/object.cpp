/*
 * Keeps the object tree, its change stamps and its transforms. A parent owns its children and a
 * scene its roots, so moving an object means moving its `unique_ptr` from one list to another.
 * Rearranging the tree takes a new number from one shared counter and stamps it up the parent
 * chain, while world transforms are worked out from the local values at each request and not
 * cached. Showing, hiding and destroying hand the life-cycle work to the world.
 */
#include "engine/scene/object.h"

#include "engine/scene/world.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
std::uint64_t treeVersionNow = 0;
}

std::uint64_t Object::treeVersion() { return treeVersionNow; }
void Object::treeChanged() { ++treeVersionNow; }

void Object::changed() {
    std::uint64_t v = ++treeVersionNow;
    ownChange_ = v;
    // If the counter moves to 12, this object and its ancestors all get a subtree stamp of 12, but
    // only this object gets it as its own change.
    for (Object* o = this; o; o = o->parent_) o->subtreeChange_ = v;
}

void Object::placeChanged() {
    if (parent_)
        parent_->changed();
    else
        changed();
}

Object::Object(World& world, Scene* scene, std::string objectName)
    : name(std::move(objectName)), world_(&world), scene_(scene) {
    anchor_ = detail::newAnchor(this, "object");
    ownChange_ = subtreeChange_ = ++treeVersionNow;
}

Object::~Object() {
    ++treeVersionNow;
    // References must test false before the subtree starts to go. Clearing the lists here also
    // fixes the order, children before components; left to member destruction, the components
    // would go first, being declared later.
    anchor_->target = nullptr;
    children_.clear();
    components_.clear();
}

bool Object::activeInHierarchy() const {
    for (const Object* o = this; o; o = o->parent_)
        if (!o->active_) return false;
    return true;
}

void Object::setActive(bool on) {
    if (active_ == on) return;
    bool was = activeInHierarchy();
    active_ = on;
    placeChanged();
    bool now = activeInHierarchy();
    // Under a hidden parent both values are false, so the switch is stored and the world is not
    // told.
    if (pending_ || was == now) return;
    world_->setHierarchyActive(*this, now);
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount())
        throw MissingReference("object '" + path() + "' has no child " + std::to_string(index));
    return *children_[static_cast<std::size_t>(index)];
}

Object& Object::child(std::string_view childName) const {
    if (auto* c = findChild(childName)) return *c;
    throw MissingReference("object '" + path() + "' has no child '" + std::string(childName) + "'");
}

Object* Object::findChild(std::string_view childName) const {
    for (auto& c : children_)
        if (c->name == childName) return c.get();
    return nullptr;
}

// Each step takes the first child with the name and does not go back to try a later sibling of the
// same name. An empty path gives this object, and a slash at the end is ignored.
Object* Object::findPath(std::string_view p) const {
    const Object* o = this;
    while (o && !p.empty()) {
        auto slash = p.find('/');
        o = o->findChild(p.substr(0, slash));
        p = slash == std::string_view::npos ? std::string_view{} : p.substr(slash + 1);
    }
    return const_cast<Object*>(o);
}

Object& Object::addChild(std::string childName) {
    Object* c = world_->newObject(scene_, this, std::move(childName));
    return *c;
}

void Object::setParent(Object* newParent, bool keepWorld) {
    if (newParent == parent_) return;
    // Climbing from the new parent finds a loop before anything has been changed.
    for (Object* p = newParent; p; p = p->parent_)
        if (p == this) throw std::logic_error("an object cannot become its own descendant");
    // Called before and after the move, so that the old and the new parent are both stamped. The
    // world values below must also be read now, while they still go through the old parent.
    placeChanged();
    Vec3 worldPos = position();
    float worldRot = rotation();
    Vec3 worldScale = lossyScale();
    bool was = activeInHierarchy();

    // Take it out of its list.
    auto& from = parent_ ? parent_->children_ : scene_->roots;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == this; });
    // `self` owns the object while it is in neither list; erasing the slot without this would
    // destroy it.
    std::unique_ptr<Object> self = std::move(*it);
    from.erase(it);

    parent_ = newParent;
    if (newParent) {
        scene_ = newParent->scene_;
        newParent->children_.push_back(std::move(self));
    } else {
        scene_->roots.push_back(std::move(self));
    }
    auto fixScene = [](auto& me, Object& o, Scene* s) -> void {
        o.scene_ = s;
        for (auto& c : o.children_) me(me, *c, s);
    };
    // The new parent may be in another scene, so the whole subtree has to take over its scene.
    fixScene(fixScene, *this, scene_);
    placeChanged();

    if (keepWorld) {
        // `parent_` is already the new one, so these setters work out local values against it.
        setPosition(worldPos);
        setRotation(worldRot);
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3{1, 1, 1};
        // A world scale of 2 under a parent scale of 4 becomes 0.5. A zero parent scale cannot be
        // divided by, so the world value is kept as the local one.
        auto safe = [](float w, float p) { return p == 0 ? w : w / p; };
        localScale = {safe(worldScale.x, ps.x), safe(worldScale.y, ps.y), safe(worldScale.z, ps.z)};
    }
    bool now = activeInHierarchy();
    if (!pending_ && was != now) world_->setHierarchyActive(*this, now);
}

int Object::siblingIndex() const {
    auto& list = parent_ ? parent_->children_ : scene_->roots;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return -1;
}

void Object::setSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : scene_->roots;
    int from = siblingIndex();
    // The index counts places after the object has been taken out: in A B C D, moving A to 2 gives
    // B C A D. Clamping lets `setAsLastSibling` pass a huge number.
    int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to) return;
    placeChanged();
    auto self = std::move(list[static_cast<std::size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(self));
}

void Object::setAsLastSibling() { setSiblingIndex(1 << 30); }
void Object::setAsFirstSibling() { setSiblingIndex(0); }

bool Object::isChildOf(const Object& ancestor) const {
    for (const Object* o = parent_; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

void Object::attachComponent(std::unique_ptr<Component> c, unsigned hooks,
                             std::unique_ptr<Component> (*clone)(const Component&)) {
    Component& ref = *c;
    // Owner and anchor are set before `awake` runs, so it can already use its object and hand out
    // references to itself.
    ref.object_ = this;
    ref.anchor_ = detail::newAnchor(&ref, "component");
    ref.hooks_ = hooks;
    ref.clone_ = clone;
    components_.push_back(std::move(c));
    changed();
    // The search climbs to the root because `destroy` sets the flag only on the object it is
    // called on.
    for (const Object* o = this; o; o = o->parent_) {
        if (o->destroying_) {
            // Added to something on its way out: it goes with it, never woken.
            ref.destroying_ = true;
            return;
        }
    }
    if (!pending_ && activeInHierarchy()) {
        ref.awoken_ = true;
        world_->guarded("awake", &ref, [&] { ref.awake(); });
        // `awake` may have switched the component off or destroyed it, so both flags are read only
        // afterwards.
        if (ref.enabled_ && !ref.destroying_) world_->enableComponent(ref);
    }
}

Affine Object::worldMatrix() const {
    Affine local = Affine::trs(localPosition, localRotation, localScale);
    return parent_ ? parent_->worldMatrix() * local : local;
}

Vec3 Object::position() const {
    // `localPosition` is in the parent's space, so this object's own turn and scale play no part.
    return parent_ ? parent_->worldMatrix().apply(localPosition) : localPosition;
}

void Object::setPosition(Vec3 world) {
    if (!parent_) {
        localPosition = world;
        return;
    }
    Affine m = parent_->worldMatrix();
    if (std::fabs(m.determinant()) < 1e-12f) {
        // A parent scaled to nothing (a panel popping in from zero) has no inverse: keep the place
        // relative to its origin, so that the child is where it should be once the parent grows.
        localPosition = {world.x - m.tx, world.y - m.ty, world.z - m.tz};
        return;
    }
    localPosition = m.inverse().apply(world);
}

// Angles are added without wrapping: 350 under a parent at 20 gives 370.
float Object::rotation() const { return parent_ ? parent_->rotation() + localRotation : localRotation; }

void Object::setRotation(float worldDegrees) {
    localRotation = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

// Scales are multiplied axis by axis and turns are ignored, so below a turned, unevenly scaled
// parent this can differ from what `worldMatrix` does.
Vec3 Object::lossyScale() const { return parent_ ? parent_->lossyScale() * localScale : localScale; }

Vec3 Object::toLocal(Vec3 world) const { return worldMatrix().inverse().apply(world); }
Vec3 Object::toWorld(Vec3 local) const { return worldMatrix().apply(local); }

void Object::destroy() {
    // A second call does nothing, so this queues the object once. It stays in its parent's list
    // for now.
    if (destroying_) return;
    destroying_ = true;
    world_->doomed_.push_back(Ref<Object>(this));
}

std::string Object::path() const {
    std::string p = name;
    for (const Object* o = parent_; o; o = o->parent_) p = o->name + "/" + p;
    return p;
}

} // namespace engine
