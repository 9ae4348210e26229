#pragma once
/// Checked references to objects and components.
///
/// Statics and long-lived components keep pointers to scene things that are destroyed with their
/// scene. A `Ref` never dangles: it tests false once its target is gone, and using it then throws
/// `MissingReference`. Every object and component owns one `Anchor`, which is never reused.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Object;
class Component;

/// Thrown by any use of something that is not there: a destroyed object, a missing child,
/// component or table index.
class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The shared, never reused identity of one object or component.
struct Anchor {
    void* target = nullptr; ///< null once the owner is destroyed
    std::uint64_t id = 0;
    const char* kind = ""; ///< type name, for messages
};

namespace detail {
std::shared_ptr<Anchor> newAnchor(void* target, const char* kind);
/// While an object tree is being copied, references into the copied tree are redirected to the copy.
const std::shared_ptr<Anchor>* remapAnchor(const std::shared_ptr<Anchor>& original);
[[noreturn]] void throwMissing(const Anchor* anchor, const char* wanted);
} // namespace detail

/// A checked handle to an `Object` or a `Component` (or a subclass).
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    /// From a live object or component.
    Ref(T* target) {
        if (target) anchor_ = target->anchor();
    }
    Ref(T& target) : anchor_(target.anchor()) {}
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : anchor_(other.anchorPtr()) {}

    Ref(const Ref& other) : anchor_(remapped(other.anchor_)) {}
    Ref& operator=(const Ref& other) {
        anchor_ = remapped(other.anchor_);
        return *this;
    }
    Ref(Ref&&) noexcept = default;
    Ref& operator=(Ref&&) noexcept = default;

    /// True while the target lives.
    explicit operator bool() const { return anchor_ && anchor_->target; }
    bool alive() const { return static_cast<bool>(*this); }

    T* get() const {
        if (!*this) detail::throwMissing(anchor_.get(), typeid(T).name());
        return static_cast<T*>(static_cast<typename BaseOf<T>::type*>(anchor_->target));
    }
    /// The target, or null when it is gone. For code that expects absence.
    T* tryGet() const { return *this ? get() : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    std::uint64_t id() const { return anchor_ ? anchor_->id : 0; }
    const std::shared_ptr<Anchor>& anchorPtr() const { return anchor_; }
    void reset() { anchor_.reset(); }

    friend bool operator==(const Ref& a, const Ref& b) { return a.id() == b.id(); }
    friend bool operator==(const Ref& a, const T* b) { return a.tryGet() == b; }

    template <class U>
    static Ref fromAnchor(std::shared_ptr<Anchor> anchor) {
        Ref r;
        r.anchor_ = std::move(anchor);
        return r;
    }

private:
    // Anchors store the address of the Object or of the Component base.
    template <class U>
    struct BaseOf {
        using type = std::conditional_t<std::is_base_of_v<Object, U>, Object, Component>;
    };

    static std::shared_ptr<Anchor> remapped(const std::shared_ptr<Anchor>& a) {
        if (!a) return a;
        if (auto* m = detail::remapAnchor(a)) return *m;
        return a;
    }

    std::shared_ptr<Anchor> anchor_;
};

} // namespace engine
