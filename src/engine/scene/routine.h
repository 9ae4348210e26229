#pragma once
/// Routines: work that waits across frames, written as C++20 coroutines.
///
///     engine::Routine Curtain::fadeIn() {
///         for (float t = 0; t < 1; t += time().deltaTime * speed) {
///             image->color.a = t;
///             co_await nextFrame();
///         }
///         co_await seconds(0.25f);
///         co_await scenes().loadAsync("SceneCafe");
///     }
///
/// A component starts one with `run(...)`: it runs to its first wait at once and then resumes in the
/// routine phase of later frames. It ends when its object is hidden or destroyed (not when its
/// component is disabled). A routine may `co_await` another routine, which then runs to completion
/// first; an error in the inner one comes out of the `co_await`.

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

double routineClock(); ///< the scaled game time that waits are measured in

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Waits for `seconds` of game time.
    struct Seconds {
        float seconds;
    };
    /// Waits until the next frame's routine phase.
    struct NextFrame {};
    /// Waits until `condition` holds; tested once a frame.
    struct Until {
        std::function<bool()> condition;
    };

    struct promise_type {
        Handle parent;               ///< the routine awaiting this one
        Handle child;                ///< the routine this one awaits
        double wakeAt = 0;           ///< game time before which it does not resume
        std::function<bool()> ready; ///< resumes only once this holds
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto await_transform(Seconds s) {
            wakeAt = routineClock() + s.seconds;
            return std::suspend_always{};
        }
        auto await_transform(NextFrame) { return std::suspend_always{}; }
        auto await_transform(Until u) {
            ready = std::move(u.condition);
            return std::suspend_always{};
        }
        /// Anything with `bool done() const`, held by value or by pointer (a load, a web request).
        template <class P>
        requires requires(const P& p) {
            { p->done() } -> std::convertible_to<bool>;
        }
        auto await_transform(P pollable) {
            ready = [p = std::move(pollable)] { return p->done(); };
            return std::suspend_always{};
        }
        struct ChildAwaiter;
        ChildAwaiter await_transform(Routine&& child);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            destroy();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    Handle handle() const { return handle_; }
    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

struct Routine::promise_type::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Handle awaiting);
    void await_resume();
};

inline Routine::Seconds seconds(float s) { return {s}; }
inline Routine::NextFrame nextFrame() { return {}; }
inline Routine::Until until(std::function<bool()> condition) { return {std::move(condition)}; }

namespace detail {
/// The innermost routine of a chain: the one whose wait decides when the chain goes on.
Routine::Handle innermost(Routine::Handle root);
/// Resumes `h` and, as routines finish, the ones awaiting them; stops at the first that waits, or
/// at `root` when the whole chain is done.
void resumeChain(Routine::Handle h, Routine::Handle root);
/// True when the innermost routine of the chain may resume now.
bool chainReady(Routine::Handle root);
} // namespace detail

} // namespace engine
