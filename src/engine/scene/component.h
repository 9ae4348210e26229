#pragma once
/// The base of every behaviour that lives on an object.
///
/// The engine calls a component when it is created (`awake`), enabled and disabled, before its first
/// update (`start`), each frame, each physics step, on touch, on trigger contact, on focus and pause,
/// and when it is destroyed. Only the callbacks a class overrides cost anything per frame.

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

class Object;
class World;
struct Touch;
class Collider;

/// Which per-frame callbacks a component class overrides.
enum Hook : unsigned { HookUpdate = 1, HookFixedUpdate = 2, HookLateUpdate = 4 };

/// Names a delayed call by its method, so that it can be cancelled or tested by the same name.
struct CallKey {
    std::type_index type = typeid(void);
    std::array<char, 16> bytes{};
    bool operator==(const CallKey& o) const { return type == o.type && bytes == o.bytes; }

    template <class C>
    static CallKey of(void (C::*method)()) {
        CallKey k;
        k.type = typeid(C);
        static_assert(sizeof(method) <= sizeof(k.bytes));
        std::memcpy(k.bytes.data(), &method, sizeof(method));
        return k;
    }
};

/// A routine started by a component, for stopping it early.
struct RoutineId {
    std::uint64_t value = 0;
};

class Component {
public:
    Component() = default;
    virtual ~Component();

    Object& object() const { return *object_; }
    World& world() const;
    const std::shared_ptr<Anchor>& anchor() const { return anchor_; }

    // Enabled is the component's own switch, apart from its object being shown.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const;

    // Life cycle
    virtual void awake() {}
    virtual void onEnable() {}
    virtual void start() {}
    virtual void update() {}
    virtual void fixedUpdate() {}
    virtual void lateUpdate() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onFocus(bool /*focused*/) {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onQuit() {}

    // Touches on a collider or on an interface picture that takes touches
    virtual void onPress(const Touch&) {}
    virtual void onDrag(const Touch&) {}
    virtual void onRelease(const Touch&) {}
    virtual void onTap(const Touch&) {}
    virtual void onEnter(const Touch&) {}
    virtual void onExit(const Touch&) {}

    // Contacts of this object's colliders
    virtual void onTriggerEnter(Collider&) {}
    virtual void onTriggerStay(Collider&) {}
    virtual void onTriggerExit(Collider&) {}
    virtual void onCollisionEnter(Collider&) {}
    virtual void onCollisionExit(Collider&) {}

    // Routines
    RoutineId run(Routine routine);
    void stop(RoutineId id);
    void stopAllRoutines();

    // Delayed and repeating calls, named by method: invoke(&SwitchZone::SetBack, 0.25f)
    template <class C>
    void invoke(void (C::*method)(), float delay) {
        addCall(
            CallKey::of(method), [this, method] { (static_cast<C*>(this)->*method)(); }, delay, -1);
    }
    template <class C>
    void invokeRepeating(void (C::*method)(), float delay, float period) {
        addCall(
            CallKey::of(method), [this, method] { (static_cast<C*>(this)->*method)(); }, delay, period);
    }
    /// A delayed call of any function, cancelled only with all the others.
    void invokeLater(std::function<void()> call, float delay);
    template <class C>
    void cancelInvoke(void (C::*method)()) {
        cancelCalls(CallKey::of(method), true);
    }
    void cancelInvokes() { cancelCalls({}, false); }
    template <class C>
    bool isInvoking(void (C::*method)()) const {
        return hasCalls(CallKey::of(method));
    }

    /// Destroys this component at the end of the frame.
    void destroy();

    // Shorthands for the owner's components
    template <class T>
    T* find() const;
    template <class T>
    T& get() const;

protected:
    Component(const Component& other);
    Component& operator=(const Component&) = delete;

private:
    friend class Object;
    friend class World;

    void addCall(CallKey key, std::function<void()> fn, float delay, float period);
    void cancelCalls(const CallKey& key, bool byKey);
    bool hasCalls(const CallKey& key) const;

    Object* object_ = nullptr;
    std::shared_ptr<Anchor> anchor_;
    std::unique_ptr<Component> (*clone_)(const Component&) = nullptr;
    unsigned hooks_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool live_ = false; ///< enabled and in an active object: in the per-frame lists
    bool destroying_ = false;
    bool destroyed_ = false; ///< onDestroy has run
    std::array<int, 3> slots_{-1, -1, -1};
};

} // namespace engine
