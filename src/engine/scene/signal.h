#pragma once
/// A list of handlers to call when something happens: a click, a new value, a language change.
///
/// Handlers run in the order they were added (one added first runs before the rest). A handler added with an
/// owner ends with that component: once the owner is destroyed it is dropped, never called. An error that
/// escapes a handler ends that handler only: it is recorded like any other uncaught error and the next
/// handler still runs.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <algorithm>
#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine {

void reportError(const std::string& where, const std::string& what);

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    /// A handler that stays until `clear`.
    void add(Handler handler) { handlers_.push_back({{}, false, std::move(handler)}); }
    /// A handler that ends with `owner`.
    void add(Component& owner, Handler handler) {
        handlers_.push_back({Ref<Component>(&owner), true, std::move(handler)});
    }
    /// A handler that ends with `owner` and runs before every other.
    void addFirst(Component& owner, Handler handler) {
        handlers_.insert(handlers_.begin(), {Ref<Component>(&owner), true, std::move(handler)});
    }
    void clear() { handlers_.clear(); }
    bool empty() const { return size() == 0; }
    std::size_t size() const {
        return static_cast<std::size_t>(
            std::count_if(handlers_.begin(), handlers_.end(), [](const Entry& e) { return e.live(); }));
    }

    /// Runs every live handler, in order.
    void operator()(Args... args) {
        std::erase_if(handlers_, [](const Entry& e) { return !e.live(); });
        // A handler may add or clear handlers: run the list as it was.
        auto list = handlers_;
        for (auto& h : list) {
            if (!h.live()) continue;
            try {
                h.handler(args...);
            } catch (const std::exception& e) {
                reportError("handler", e.what());
            }
        }
    }

private:
    struct Entry {
        Ref<Component> owner;
        bool owned;
        Handler handler;
        bool live() const { return !owned || static_cast<bool>(owner); }
    };
    std::vector<Entry> handlers_;
};

} // namespace engine
