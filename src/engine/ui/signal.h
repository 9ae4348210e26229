#pragma once
/// A list of handlers that interface controls call when something happens (a click, a new value).
///
/// Handlers run in the order they were added. An error that escapes a handler ends that handler only:
/// it is recorded like any other uncaught error and the next handler still runs.

#include <exception>
#include <functional>
#include <string>
#include <vector>

namespace engine::ui {

namespace detail {
void reportHandlerError(const std::string& what);
}

template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    void add(Handler handler) { handlers_.push_back(std::move(handler)); }
    void clear() { handlers_.clear(); }
    bool empty() const { return handlers_.empty(); }
    std::size_t size() const { return handlers_.size(); }

    /// Runs every handler, in order.
    void operator()(Args... args) const {
        // A handler may add or clear handlers: run the list as it was.
        auto list = handlers_;
        for (auto& h : list) {
            try {
                h(args...);
            } catch (const std::exception& e) {
                detail::reportHandlerError(e.what());
            }
        }
    }

private:
    std::vector<Handler> handlers_;
};

} // namespace engine::ui
