#pragma once
/// The game's log: lines go to standard error, to a small rotating `game.log` in the persistent folder
/// and to anyone who asked to see them (the on-screen console, tests). Lines carry a tag, "[Store] …".

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

enum class LogLevel { debug, info, warn, error };

// Setup
/// Sends the log to standard error and to `folder/game.log` (rotating, a few small files). Safe to
/// call again with another folder; without it, lines still reach standard error and the hooks.
void initLog(const std::filesystem::path& folder);

// Watching
/// One logged message as a watcher sees it. An error that nobody caught comes as an exception, with
/// where it arose (the callback and the object) in place of a stack trace.
struct LogMessage {
    LogLevel level = LogLevel::info;
    std::string_view text;
    bool exception = false;
    std::string_view trace; ///< for an exception
};

/// Keeps a hook on every log line until it is destroyed.
class LogHook {
public:
    LogHook() = default;
    LogHook(LogHook&& o) noexcept : id_(std::exchange(o.id_, 0)) {}
    LogHook& operator=(LogHook&& o) noexcept;
    LogHook(const LogHook&) = delete;
    LogHook& operator=(const LogHook&) = delete;
    ~LogHook();

private:
    friend LogHook onLogMessage(std::function<void(const LogMessage&)>);
    explicit LogHook(int id) : id_(id) {}
    int id_ = 0;
};

/// Calls `hook` with each line logged from now on (on the thread that logged it: the main loop).
[[nodiscard]] LogHook onLogLine(std::function<void(LogLevel, std::string_view)> hook);
/// The same, with the whole message: an on-screen console tells exceptions apart.
[[nodiscard]] LogHook onLogMessage(std::function<void(const LogMessage&)> hook);

/// Logs an uncaught error as an error line; message watchers see an exception from `trace`.
void logException(std::string_view text, std::string_view trace);

// Secrets
/// The text with the values of passwords, tokens, secrets and authorisation headers replaced by "***".
std::string redact(std::string_view text);

/// Writes lines under one tag: `Log log("Store"); log.warn("cannot write {}", path);`
class Log {
public:
    explicit Log(std::string tag) : prefix_("[" + std::move(tag) + "] ") {}

    template <class... A>
    void debug(fmt::format_string<A...> f, A&&... a) const {
        write(LogLevel::debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    void info(fmt::format_string<A...> f, A&&... a) const {
        write(LogLevel::info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    void warn(fmt::format_string<A...> f, A&&... a) const {
        write(LogLevel::warn, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    void error(fmt::format_string<A...> f, A&&... a) const {
        write(LogLevel::error, fmt::format(f, std::forward<A>(a)...));
    }

    void write(LogLevel level, std::string_view text) const;

private:
    std::string prefix_;
};

} // namespace platform
