/*
 * Runs a world made of two scenes, the active one and the one kept across loads, by walking their
 * object trees and calling the hooks of the components. New trees are held pending until they are
 * complete; then bringToLife wakes them and setHierarchyActive enables their components, which
 * puts them on the per-hook lists the run methods walk. Handlers may change the world during such
 * a walk, so removed components leave null slots and ended routines leave tasks with an empty
 * root. endOfFrame sweeps these up, destroys what was doomed during the frame and only then
 * carries out a requested scene load.
 */
#include "engine/scene/world.h"

#include "platform/log.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace detail {
// Set by instantiate to its own table while it clones components, and put back to null afterwards.
// Keys are anchors in the source tree, values the anchors of their copies.
extern thread_local const std::unordered_map<const Anchor*, std::shared_ptr<Anchor>>* activeRemap;
}

namespace {
// Not owned. The first World constructed takes this place by itself; a later one has to be set
// with setCurrentWorld.
World* currentWorld = nullptr;

// An exception_ptr can only be looked into by rethrowing it. It must not be null, which finishTask
// checks before it calls this.
std::string describe(const std::exception_ptr& e) {
    try {
        std::rethrow_exception(e);
    } catch (const std::exception& ex) {
        return ex.what();
    } catch (...) {
        return "unknown error";
    }
}
} // namespace

// Throws when there is no world, unlike routineClock, which then answers 0, and the report
// functions, which then only log.
World& world() {
    if (!currentWorld) throw std::logic_error("no world is running");
    return *currentWorld;
}
void setCurrentWorld(World* w) { currentWorld = w; }

double routineClock() { return currentWorld ? currentWorld->time().time : 0; }

// Besides logging, this keeps the text in entries, the list reportMissing searches for repeats.
void ErrorLog::report(const std::string& what, std::string_view origin) {
    if (origin.empty())
        spdlog::error("{}", what);
    else
        platform::logException(what, origin);
    entries.push_back(what);
}

void reportError(const std::string& where, const std::string& what) {
    if (currentWorld) {
        currentWorld->errors().report(where + ": " + what, where);
    } else {
        platform::logException(where + ": " + what, where);
    }
}

// Repeats are recognised by the whole text, so a missing sprite 'a' and a missing sound 'a' are
// two entries. Without a world there is no list to search and each call logs.
void reportMissing(const std::string& kind, const std::string& name) {
    std::string what = "missing " + kind + " '" + name + "'";
    if (currentWorld) {
        auto& e = currentWorld->errors().entries;
        if (std::find(e.begin(), e.end(), what) != e.end()) return; // once is enough
        currentWorld->errors().report(what);
    } else {
        spdlog::error("{}", what);
    }
}

// The upper bound is excluded: range(0, 3) gives 0, 1 or 2. An empty or reversed range returns lo
// without drawing a number, because the distribution requires its lower bound not to exceed its
// upper one.
int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    return std::uniform_int_distribution<int>(lo, hi - 1)(gen_);
}

// The bounds may come in either order: range(5, 2) draws between 2 and 5, and u = 0.5 gives 3.5.
float Random::range(float a, float b) {
    if (a > b) std::swap(a, b);
    double u = static_cast<double>(gen_() >> 11) / static_cast<double>((1ull << 53) - 1); // 0..1 inclusive
    return static_cast<float>(a + (b - a) * u);
}

Object& Scene::create(std::string objectName) {
    return *world->newObject(this, nullptr, std::move(objectName));
}

World::World() {
    active_ = std::make_unique<Scene>();
    active_->world = this;
    kept_ = std::make_unique<Scene>();
    kept_->name = "DontDestroyOnLoad";
    kept_->world = this;
    if (!currentWorld) currentWorld = this;
}

World::~World() {
    // From here on the order matters: routines and calls go first, since their frames and
    // functions may refer to components, and the scenes that own those components go last.
    closing_ = true;
    World* previous = currentWorld;
    // Code that runs while the members are torn down and asks for world() must get this one, even
    // if another world is current. The other is put back at the end.
    currentWorld = this;
    // Destroying the root frame is enough for a whole chain: each inner frame is owned by the
    // awaiter inside its parent's frame.
    for (auto& t : tasks_)
        if (t->root) t->root.destroy();
    tasks_.clear();
    calls_.clear();
    for (auto& l : live_) l.clear();
    active_.reset();
    kept_.reset();
    // If this world was the current one, the pointer must become null, or it would dangle.
    currentWorld = previous == this ? nullptr : previous;
}

// ---- scenes ----------------------------------------------------------------------------------

void World::addScene(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }

// Only notes the name; endOfFrame makes the switch, so the caller's objects live on until then. A
// second valid call in the same frame replaces the first, and an unknown name leaves an earlier
// request standing.
void World::load(const std::string& name) {
    if (!hasScene(name)) {
        reportError("load", "there is no scene '" + name + "'");
        return;
    }
    pendingLoad_ = name;
}

std::shared_ptr<AsyncLoad> World::loadAsync(const std::string& name) {
    auto op = std::make_shared<AsyncLoad>();
    op->scene = name;
    if (!hasScene(name)) {
        reportError("load", "there is no scene '" + name + "'");
        // Marked done although nothing loads, so that a routine waiting on the result goes on
        // instead of waiting forever.
        op->isDone = true;
        return op;
    }
    pendingAsync_ = op;
    asyncFrames_ = 0;
    return op;
}

// Switches at once, in contrast to load: on return the objects of the former active scene are
// freed, and pointers to them are invalid.
void World::loadNow(const std::string& name) {
    if (!hasScene(name)) {
        reportError("load", "there is no scene '" + name + "'");
        return;
    }
    unloadActive();
    enterScene(name);
}

// Empties both scenes but leaves the Scene objects in place, so new roots can still be created
// afterwards.
void World::unloadAll() {
    unloadActive();
    tearDown(*kept_);
}

std::vector<Scene*> World::loadedScenes() { return {active_.get(), kept_.get()}; }

void World::unloadActive() { tearDown(*active_); }

void World::tearDown(Scene& scene) {
    // Handlers may create objects while a scene goes (a component that leaves something behind):
    // walk by index, so that what they add is taken down too.
    auto& roots = scene.roots;
    // All handlers run before any object is freed, so an onDestroy may still reach other objects
    // of the scene. The reference r stays valid while roots grows, because the vector holds
    // pointers.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        Object& r = *roots[i];
        if (!r.pending_ && r.activeInHierarchy()) setHierarchyActive(r, false);
        callOnDestroy(r);
    }
    // A second pass, because the handlers above may have started routines. Their frames must be
    // gone before the objects they refer to are freed below.
    for (std::size_t i = 0; i < roots.size(); ++i) {
        auto stopAll = [&](auto& me, Object& x) -> void {
            stopRoutinesOf(x);
            for (std::size_t k = 0; k < x.children_.size(); ++k) me(me, *x.children_[k]);
        };
        stopAll(stopAll, *roots[i]);
    }
    // Disabling has already taken the components off the live lists, leaving nulls there;
    // compactLists closes those gaps.
    roots.clear();
    compactLists();
}

// Replaces the active scene without calling its handlers, so callers run unloadActive first. The
// name must be registered, which load, loadAsync and loadNow check.
void World::enterScene(const std::string& name) {
    active_ = std::make_unique<Scene>();
    active_->name = name;
    active_->world = this;
    for (auto& hook : onSceneChange) hook(name);
    // While this is set, newObject marks new roots as pending, and children inherit the mark, so
    // nothing is brought to life half built.
    building_ = true;
    try {
        builders_.at(name)(*active_);
    } catch (const std::exception& e) {
        // What the builder made before it failed is kept and still comes to life below.
        reportError("building scene " + name, e.what());
    }
    building_ = false;
    // Every shown object's components wake and are enabled, in tree order, before any starts.
    // Objects kept across loads while the scene was being built wake with it.
    std::vector<Object*> roots;
    // Pointers are copied out first, since an awake may create roots and make the vectors
    // reallocate.
    for (auto& r : active_->roots) roots.push_back(r.get());
    for (auto& r : kept_->roots)
        if (r->pending_) roots.push_back(r.get());
    for (Object* r : roots) bringToLife(*r);
}

// ---- objects ---------------------------------------------------------------------------------

Object* World::newObject(Scene* scene, Object* parent, std::string name) {
    auto o = std::unique_ptr<Object>(new Object(*this, scene, std::move(name)));
    Object* raw = o.get();
    raw->parent_ = parent;
    // A child follows its parent, so additions to a pending tree wait along with it. Only a root
    // looks at building_.
    raw->pending_ = parent ? parent->pending_ : building_;
    if (parent) {
        parent->children_.push_back(std::move(o));
        parent->changed();
    } else {
        scene->roots.push_back(std::move(o));
    }
    return raw;
}

Object& World::create(std::string name) { return *newObject(active_.get(), nullptr, std::move(name)); }

// Moves ownership of the root from one scene's list to the other's. No component is disabled or
// woken by the move, and keeping an already kept object does nothing.
void World::keep(Object& root) {
    if (root.parent_) throw std::logic_error("only a root object can be kept across loads");
    if (root.scene_ == kept_.get()) return;
    auto& from = root.scene_->roots;
    auto it = std::find_if(from.begin(), from.end(), [&](auto& u) { return u.get() == &root; });
    if (it == from.end()) return;
    auto self = std::move(*it);
    from.erase(it);
    kept_->roots.push_back(std::move(self));
    // Descendants need the new scene too: spawn and instantiate take the scene for a new child
    // from its parent.
    auto fix = [&](auto& me, Object& o) -> void {
        o.scene_ = kept_.get();
        for (auto& c : o.children_) me(me, *c);
    };
    fix(fix, root);
}

void World::bringToLife(Object& root) {
    // The mark is cleared in the whole tree before the first awake. startRoutine refuses pending
    // objects, so an awake could otherwise start no routine, and children it adds would stay
    // pending.
    auto clearPending = [](auto& me, Object& o) -> void {
        o.pending_ = false;
        for (auto& c : o.children_) me(me, *c);
    };
    clearPending(clearPending, root);
    // A hidden tree stays asleep; its awakes run when it is first shown.
    if (root.activeInHierarchy()) setHierarchyActive(root, true);
}

void World::setHierarchyActive(Object& o, bool on) {
    if (on) {
        if (!o.active_) return;
        // Components may add components or children while they wake: walk by index.
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.destroying_) continue;
            if (!c.awoken_) {
                // Set before the call, so that awake runs once even if it hides and shows its own
                // object.
                c.awoken_ = true;
                guarded("awake", &c, [&] { c.awake(); });
            }
            // Asked again for each component, because an awake may have hidden the object or
            // disabled the component.
            if (c.enabled_ && o.activeInHierarchy()) enableComponent(c);
        }
        for (std::size_t i = 0; i < o.children_.size(); ++i) {
            Object& ch = *o.children_[i];
            if (ch.active_ && o.activeInHierarchy()) setHierarchyActive(ch, true);
        }
    } else {
        // Routines end before onDisable runs, so a handler finds none of the object's earlier
        // routines still waiting.
        stopRoutinesOf(o);
        for (std::size_t i = 0; i < o.components_.size(); ++i) disableComponent(*o.components_[i]);
        for (std::size_t i = 0; i < o.children_.size(); ++i) {
            Object& ch = *o.children_[i];
            // A child that is switched off itself is skipped with its subtree, since it was not
            // showing anyway.
            if (ch.active_) setHierarchyActive(ch, false);
        }
    }
}

// Does nothing for a component that is already live. One that is enabled, disabled and enabled
// again before its start is queued twice; runStarts checks started_ and starts it once.
void World::enableComponent(Component& c) {
    if (c.live_) return;
    c.live_ = true;
    listLive(c);
    if (!c.started_) starts_.push_back(Ref<Component>(&c));
    guarded("onEnable", &c, [&] { c.onEnable(); });
}

void World::disableComponent(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    unlistLive(c);
    guarded("onDisable", &c, [&] { c.onDisable(); });
}

// Bit k of hooks_ selects list k: 0 for update, 1 for fixedUpdate, 2 for lateUpdate. A value of 5
// (bits 0 and 2) puts the component on the update and lateUpdate lists. Its index goes into
// slots_, so unlistLive needs no search.
void World::listLive(Component& c) {
    for (int k = 0; k < 3; ++k) {
        if (!(c.hooks_ & (1u << k))) continue;
        c.slots_[k] = static_cast<int>(live_[k].size());
        live_[k].push_back(&c);
    }
}

void World::unlistLive(Component& c) {
    for (int k = 0; k < 3; ++k) {
        if (c.slots_[k] < 0) continue;
        // The slot is nulled, not erased: the run methods may be walking this list by index, and
        // erasing would shift a neighbour past them. A slot of -1 means not listed.
        live_[k][static_cast<std::size_t>(c.slots_[k])] = nullptr;
        c.slots_[k] = -1;
        listsDirty_ = true;
    }
}

// Closes the gaps and keeps the order, so components go on running in the order they were enabled.
// With [A, null, B], B moves from slot 2 to slot 1 and its slots_ entry is rewritten to match.
void World::compactLists() {
    if (!listsDirty_) return;
    for (int k = 0; k < 3; ++k) {
        auto& l = live_[k];
        std::size_t w = 0;
        for (Component* c : l) {
            if (!c) continue;
            c->slots_[k] = static_cast<int>(w);
            l[w++] = c;
        }
        l.resize(w);
    }
    listsDirty_ = false;
}

// Counts list entries: a component with two hooks counts twice, and one with none does not count.
std::size_t World::liveComponentCount() const {
    std::size_t n = 0;
    for (auto& l : live_)
        for (auto* c : l) n += c != nullptr;
    return n;
}

Object& World::spawn(Object* parent, const std::function<void(Object&)>& build, std::string name) {
    Object* o = newObject(parent ? parent->scene_ : active_.get(), parent, std::move(name));
    // Holds back the components that build adds, even when the parent is already alive, so that
    // they wake together once build returns.
    o->pending_ = true;
    try {
        build(*o);
    } catch (...) {
        // The object is already in the tree, so it comes to life with what it has instead of
        // staying pending; the caller still gets the exception.
        bringToLife(*o);
        throw;
    }
    // Under a pending parent the new object waits and wakes with the parent's tree.
    if (!parent || !parent->pending_) bringToLife(*o);
    return *o;
}

// Copies the shape of the tree and the plain values, without components. Pairs are recorded parent
// first, and children already being destroyed are left out with their subtrees.
std::unique_ptr<Object> World::cloneTree(const Object& original, Scene* scene, Object* parent,
                                         std::vector<std::pair<Object*, Object*>>& pairs) {
    auto copy = std::unique_ptr<Object>(new Object(*this, scene, original.name));
    copy->tag = original.tag;
    copy->localPosition = original.localPosition;
    copy->localRotation = original.localRotation;
    copy->localScale = original.localScale;
    copy->active_ = original.active_;
    copy->pending_ = true;
    copy->parent_ = parent;
    pairs.emplace_back(const_cast<Object*>(&original), copy.get());
    for (auto& ch : original.children_) {
        if (ch->destroying_) continue;
        copy->children_.push_back(cloneTree(*ch, scene, copy.get(), pairs));
    }
    return copy;
}

Object& World::instantiate(const Object& original, Object* parent, bool keepWorldPlace) {
    Scene* scene = parent ? parent->scene_ : active_.get();
    std::vector<std::pair<Object*, Object*>> pairs;
    auto root = cloneTree(original, scene, parent, pairs);
    root->name = original.name + "(Clone)";

    // References into the copied tree are redirected to the copies, objects and components alike.
    std::unordered_map<const Anchor*, std::shared_ptr<Anchor>> remap;
    std::vector<std::tuple<Object*, const Component*, std::shared_ptr<Anchor>>> pendingComponents;
    // Each component gets its new anchor before any is cloned, so a reference to a component that
    // is cloned later already finds its entry in the table.
    for (auto& [from, to] : pairs) {
        remap[from->anchor_.get()] = to->anchor_;
        for (auto& c : from->components_) {
            if (c->destroying_) continue;
            auto a = detail::newAnchor(nullptr, "component");
            remap[c->anchor_.get()] = a;
            pendingComponents.emplace_back(to, c.get(), a);
        }
    }
    // The table is a local, so this pointer has to be reset on both ways out of the cloning below.
    detail::activeRemap = &remap;
    try {
        for (auto& [to, from, anchor] : pendingComponents) {
            auto copy = from->clone_(*from);
            copy->object_ = to;
            copy->anchor_ = anchor;
            // The anchor was made without a target; from here, references redirected to it lead to
            // the copy.
            anchor->target = copy.get();
            to->components_.push_back(std::move(copy));
        }
    } catch (...) {
        detail::activeRemap = nullptr;
        // The copy is not attached to the tree yet, so root frees it on the way out and the
        // world's trees keep no half-cloned object.
        throw;
    }
    detail::activeRemap = nullptr;
    Object::treeChanged();

    Object* raw = root.get();
    // Without this flag the original's local values are used as they are under the new parent.
    // With it, world values are taken and turned into the parent's space: a world rotation of 90
    // under a parent at 30 becomes a local 60.
    if (keepWorldPlace) {
        raw->localPosition = original.position();
        raw->localRotation = original.rotation();
        raw->localScale = original.lossyScale();
        if (parent) {
            raw->localPosition = parent->toLocal(raw->localPosition);
            raw->localRotation -= parent->rotation();
        }
    }
    if (parent) {
        parent->children_.push_back(std::move(root));
        parent->changed();
    } else {
        scene->roots.push_back(std::move(root));
    }
    if (!parent || !parent->pending_) bringToLife(*raw);
    return *raw;
}

// Returns a copy of the pointers, so a caller's loop survives roots being added. The active scene
// comes first, which makes find and findWithTag prefer it over kept objects.
std::vector<Object*> World::roots() {
    std::vector<Object*> out;
    for (auto& r : active_->roots) out.push_back(r.get());
    for (auto& r : kept_->roots) out.push_back(r.get());
    return out;
}

// Searches depth first, a parent before its children, and returns the first match or null. A
// hidden object, or one being destroyed, is skipped with everything below it.
Object* World::find(std::string_view name) {
    Object* hit = nullptr;
    auto walk = [&](auto& me, Object& o) -> bool {
        if (!o.active_ || o.destroying_) return false;
        if (o.name == name) {
            hit = &o;
            return true;
        }
        for (auto& c : o.children_)
            if (me(me, *c)) return true;
        return false;
    };
    for (Object* r : roots())
        if (walk(walk, *r)) break;
    return hit;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) {
    std::vector<Object*> out;
    auto walk = [&](auto& me, Object& o) -> void {
        if (!o.active_ || o.destroying_) return;
        if (o.tag == tag) out.push_back(&o);
        for (auto& c : o.children_) me(me, *c);
    };
    for (Object* r : roots()) walk(walk, *r);
    return out;
}

// Collects every match and takes the first, so it costs a full walk of both scenes.
Object* World::findWithTag(std::string_view tag) {
    auto all = findAllWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

// ---- destruction -----------------------------------------------------------------------------

void World::callOnDestroy(Object& o) {
    // Set before any handler runs, so that find and cloneTree already pass this object over.
    o.destroying_ = true;
    // By index: a handler may add components or children, which then go too.
    for (std::size_t i = 0; i < o.components_.size(); ++i) {
        Component* c = o.components_[i].get();
        if (c->live_) disableComponent(*c);
        // A component that never woke gets no onDestroy, and destroyed_ keeps one that did from
        // getting it twice.
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            guarded("onDestroy", c, [&] { c->onDestroy(); });
        }
    }
    for (std::size_t i = 0; i < o.children_.size(); ++i) {
        Object& ch = *o.children_[i];
        // Catches children that a handler added and that came to life after the tree was hidden.
        if (!ch.pending_ && ch.activeInHierarchy()) setHierarchyActive(ch, false);
        callOnDestroy(ch);
    }
}

// Covers this object only; callers that mean a subtree walk it themselves. Routines whose owner is
// already gone are cancelled along the way.
void World::stopRoutinesOf(const Object& o) {
    for (auto& t : tasks_) {
        if (!t->root) continue;
        Component* owner = t->owner.tryGet();
        if (!owner || &owner->object() == &o) cancelTask(*t);
    }
}

void World::destroyNow(Object& o) {
    if (!o.pending_ && o.activeInHierarchy()) setHierarchyActive(o, false);
    callOnDestroy(o);
    auto stopAll = [&](auto& me, Object& x) -> void {
        stopRoutinesOf(x);
        for (auto& c : x.children_) me(me, *c);
    };
    stopAll(stopAll, o);
    // Read before the erase below, which frees o.
    Object* parent = o.parent_;
    auto& list = parent ? parent->children_ : o.scene_->roots;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == &o; });
    if (it != list.end()) list.erase(it);
    if (parent)
        parent->changed();
    else
        Object::treeChanged();
}

void World::destroyComponentNow(Component& c) {
    disableComponent(c);
    if (c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        guarded("onDestroy", &c, [&] { c.onDestroy(); });
    }
    for (auto& t : tasks_)
        if (t->root && t->owner.tryGet() == &c) cancelTask(*t);
    auto& list = c.object_->components_;
    auto it = std::find_if(list.begin(), list.end(), [&](auto& u) { return u.get() == &c; });
    if (it != list.end()) {
        // Must come before the erase, which frees c and with it the way to its object.
        c.object_->changed();
        list.erase(it);
    }
}

void World::endOfFrame() {
    // Handlers may doom more while these go, so each batch is moved out and the loop repeats until
    // both lists stay empty. References that have become empty in the meantime are skipped.
    while (!doomed_.empty() || !doomedComponents_.empty()) {
        auto comps = std::move(doomedComponents_);
        doomedComponents_.clear();
        for (auto& c : comps)
            if (c) destroyComponentNow(*c);
        auto objs = std::move(doomed_);
        doomed_.clear();
        for (auto& o : objs)
            if (o) destroyNow(*o);
    }
    calls_.erase(
        std::remove_if(calls_.begin(), calls_.end(), [](const Call& c) { return c.cancelled || !c.owner; }),
        calls_.end());
    // Ended tasks are removed here and not when they end, because runRoutines walks the list by
    // index and stopRoutinesOf may be iterating over it.
    tasks_.erase(std::remove_if(tasks_.begin(), tasks_.end(), [](auto& t) { return !t->root; }),
                 tasks_.end());
    compactLists();

    if (!pendingLoad_.empty()) {
        std::string name = std::move(pendingLoad_);
        // Cleared before the new scene is entered, so a load requested while it is built or wakes
        // survives to the next endOfFrame.
        pendingLoad_.clear();
        unloadActive();
        enterScene(name);
    } else if (pendingAsync_) {
        auto op = pendingAsync_;
        ++asyncFrames_;
        // The progress is a count of frames: 0.45 after the first, 0.9 after the second. There it
        // stays until allowActivation is set. In a frame that carries out a plain load the count
        // stands still.
        op->progress = std::min(0.9f, 0.45f * static_cast<float>(asyncFrames_));
        if (op->progress >= 0.9f && op->allowActivation) {
            // Released first, so that a loadAsync made by the new scene is not wiped out; op keeps
            // the operation alive. isDone is set last, when the new scene is already in place.
            pendingAsync_.reset();
            unloadActive();
            enterScene(op->scene);
            op->progress = 1;
            op->isDone = true;
        }
    }
}

// ---- the frame -------------------------------------------------------------------------------

void World::advanceTime(float unscaledDelta) {
    // A long stall counts as at most maxDeltaTime, and a negative step as none. With a timeScale
    // of 0.5, a step of 0.02 advances the scaled time by 0.01; timed waits and delayed calls
    // follow that scaled time.
    float dt = std::clamp(unscaledDelta, 0.0f, Time::maxDeltaTime);
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    ++time_.frameCount;
}

void World::runStarts() {
    // Repeats until the queue stays empty, so components enabled by a start are started in the
    // same call.
    while (!starts_.empty()) {
        auto batch = std::move(starts_);
        starts_.clear();
        for (auto& r : batch) {
            Component* c = r.tryGet();
            // One disabled before its start is dropped here, and enableComponent queues it again
            // when it is next enabled.
            if (!c || !c->live_ || c->started_) continue;
            c->started_ = true;
            guarded("start", c, [&] { c->start(); });
        }
    }
}

// The count is fixed first, so components enabled during the walk wait for the next one. Entries
// are read by index because the list may reallocate, and nulls are components disabled since the
// last compaction.
void World::runFixedUpdates() {
    auto& l = live_[1];
    std::size_t n = l.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = l[i]; c && c->started_) guarded("fixedUpdate", c, [&] { c->fixedUpdate(); });
}

void World::runUpdates() {
    auto& l = live_[0];
    std::size_t n = l.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = l[i]; c && c->started_) guarded("update", c, [&] { c->update(); });
}

void World::runLateUpdates() {
    auto& l = live_[2];
    std::size_t n = l.size();
    for (std::size_t i = 0; i < n; ++i)
        if (Component* c = l[i]; c && c->started_) guarded("lateUpdate", c, [&] { c->lateUpdate(); });
}

// Runs calls by due time, and by id where the times are equal. Calls added meanwhile are not in
// the sorted index list and wait for the next run.
void World::runDelayedCalls() {
    double now = time_.time;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < calls_.size(); ++i)
        if (!calls_[i].cancelled && calls_[i].due <= now) due.push_back(i);
    std::stable_sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return calls_[a].due < calls_[b].due ||
               (calls_[a].due == calls_[b].due && calls_[a].id < calls_[b].id);
    });
    for (std::size_t i : due) {
        // The list may grow while calls run: look the call up again after each one.
        while (!calls_[i].cancelled && calls_[i].owner && calls_[i].due <= now) {
            Component* owner = calls_[i].owner.get();
            bool once = calls_[i].period < 0;
            if (once) calls_[i].cancelled = true;
            // Copied, because the call may add others and make calls_ reallocate while the
            // function is still running.
            auto fn = calls_[i].fn;
            guarded("delayed call", owner, fn);
            if (once) break;
            // The minimum step makes due advance even with a period of 0, which would otherwise
            // keep this loop from ending.
            calls_[i].due += std::max(calls_[i].period, 1e-4f);
        }
    }
}

RoutineId World::startRoutine(Component& owner, Routine r) {
    if (!r) return {};
    // On refusal r goes out of scope and frees the frame, so nothing of the routine's body has
    // run. The caller gets a default id.
    if (owner.object_->pending_ || !owner.object_->activeInHierarchy() || owner.destroying_) {
        spdlog::debug("a routine of '{}' was not started: its object is hidden", owner.object().path());
        return {};
    }
    auto task = std::make_unique<Task>();
    task->root = r.release();
    task->owner = Ref<Component>(&owner);
    task->id = nextId_++;
    // The first step is taken right here; this keeps stepTask from resuming the routine again in
    // the same frame.
    task->steppedFrame = time_.frameCount;
    Task* t = task.get();
    tasks_.push_back(std::move(task));
    // A routine may hide or destroy its own owner while it runs. This flag makes cancelTask only
    // mark the task, as a frame must not be destroyed while it executes.
    t->running = true;
    detail::resumeChain(t->root, t->root);
    t->running = false;
    if (t->root.done() || t->cancelled) finishTask(*t);
    return {t->id};
}

void World::cancelTask(Task& t) {
    t.cancelled = true;
    if (!t.running && t.root) {
        t.root.destroy();
        t.root = {};
    }
}

// An error in an inner routine comes out of the co_await in its parent, so one that nobody caught
// ends up in the root, the only place looked at here. A routine cancelled in mid-wait is freed
// without a report.
void World::finishTask(Task& t) {
    if (!t.root) return;
    if (t.root.done() && t.root.promise().error) {
        Component* owner = t.owner.tryGet();
        reportError(std::string("routine") + (owner ? " of " + owner->object().path() : ""),
                    describe(t.root.promise().error));
    }
    t.root.destroy();
    t.root = {};
}

void World::stepTask(Task& t) {
    if (!t.root) return;
    if (t.cancelled || !t.owner) {
        finishTask(t);
        return;
    }
    if (t.steppedFrame == time_.frameCount) return;
    bool ready = false;
    // An until condition runs inside chainReady and may throw; the routine is then reported and
    // ended, not asked again next frame.
    try {
        ready = detail::chainReady(t.root);
    } catch (const std::exception& e) {
        reportError("routine condition", e.what());
        finishTask(t);
        return;
    }
    if (!ready) return;
    t.steppedFrame = time_.frameCount;
    t.running = true;
    // Only the innermost routine is waiting on something; the ones above it continue as it
    // finishes.
    detail::resumeChain(detail::innermost(t.root), t.root);
    t.running = false;
    if (t.root.done() || t.cancelled) finishTask(t);
}

// Routines started during this walk lie beyond n and have already taken their first step. The
// tasks are held by pointer, so growth of the list does not move the one being stepped.
void World::runRoutines() {
    std::size_t n = tasks_.size();
    for (std::size_t i = 0; i < n; ++i) stepTask(*tasks_[i]);
}

// live_ is checked just before each call, because an earlier handler may have disabled the
// component.
void World::broadcastFocus(bool focused) {
    for (Object* r : roots())
        for (auto* c : r->findAllInChildren<Component>())
            if (c->live_) guarded("onFocus", c, [&] { c->onFocus(focused); });
}

void World::broadcastPause(bool paused) {
    for (Object* r : roots())
        for (auto* c : r->findAllInChildren<Component>())
            if (c->live_) guarded("onPause", c, [&] { c->onPause(paused); });
}

// Only tells the components; nothing is hidden or destroyed by it.
void World::broadcastQuit() {
    for (Object* r : roots())
        for (auto* c : r->findAllInChildren<Component>())
            if (c->live_) guarded("onQuit", c, [&] { c->onQuit(); });
}

} // namespace engine
