#pragma once
/// A result that arrives on a later frame: a routine waits for it with `co_await pending`, anyone may
/// read it once `done()`.

#include <memory>

namespace platform::downloads {

template <class T>
class Pending {
public:
    bool done() const { return done_; }
    const T& value() const { return value_; }
    /// Sets the result once; later calls are ignored.
    void complete(T value) {
        if (done_) return;
        value_ = std::move(value);
        done_ = true;
    }

private:
    T value_{};
    bool done_ = false;
};

template <class T>
using PendingPtr = std::shared_ptr<Pending<T>>;

} // namespace platform::downloads
