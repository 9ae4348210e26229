/*
 * Builds one spdlog logger that feeds standard error, the rotating file when it can be opened, and
 * a sink that calls the registered hooks. Each `Log` adds its tag and goes through `write`, which
 * sets up a logger without a file if `initLog` has not run yet. The hook sink is a single shared
 * object, so hooks stay registered when `initLog` replaces the logger. `LogHook` owns a
 * registration by its number and removes it when destroyed. `redact` stands apart: nothing here
 * calls it, so callers must apply it to text before logging it.
 */
#include "platform/log.h"

#include <spdlog/details/null_mutex.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

namespace {

/// Hands each formatted line's message to the hooks.
class HookSink : public spdlog::sinks::base_sink<spdlog::details::null_mutex> {
public:
    std::vector<std::pair<int, std::function<void(const LogMessage&)>>> hooks;
    // Numbers start at 1 because a `LogHook` holding 0 owns nothing.
    int nextId = 1;
    /// Set while an uncaught error is being logged: where it arose.
    const std::string_view* exceptionTrace = nullptr;

protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        // A line logged from inside a hook still reaches the other sinks but no hook, or a hook
        // that logs would call itself without end.
        if (hooks.empty() || inside_) return;
        LogLevel level = msg.level <= spdlog::level::debug  ? LogLevel::debug
                         : msg.level == spdlog::level::info ? LogLevel::info
                         : msg.level == spdlog::level::warn ? LogLevel::warn
                                                            : LogLevel::error;
        // The text is a view into spdlog's own buffer, valid only during the call: a hook that
        // keeps it must copy it. It holds the tag but not the time and level, which the pattern
        // adds for the other sinks.
        LogMessage message{level, std::string_view(msg.payload.data(), msg.payload.size())};
        if (exceptionTrace) {
            message.exception = true;
            message.trace = *exceptionTrace;
        }
        auto copy = hooks; // a hook may remove itself
        inside_ = true;
        // A hook removed by an earlier one in this round still gets this line, as the copy holds
        // it; one added now begins with the next line.
        for (auto& [id, hook] : copy) {
            try {
                hook(message);
            } catch (...) {
                // a failing watcher must not take the log down with it
            }
        }
        inside_ = false;
    }
    void flush_() override {}

private:
    bool inside_ = false;
};

std::shared_ptr<HookSink>& hookSink() {
    static auto sink = std::make_shared<HookSink>();
    return sink;
}

// Set by `install` alone, so a logger made by `initLog` is not replaced by the default one later.
bool configured = false;

/// What standard error shows: info and above, or what FT_LOG names (debug, info, warn, error).
spdlog::level::level_enum terminalLevel() {
    const char* want = std::getenv("FT_LOG");
    if (!want) return spdlog::level::info;
    std::string_view w(want);
    if (w == "debug") return spdlog::level::debug;
    if (w == "warn") return spdlog::level::warn;
    if (w == "error") return spdlog::level::err;
    return spdlog::level::info;
}

// Makes the new default logger; a null `file` leaves it with standard error and the hooks. The
// logger itself passes debug and above, so that the file and the hooks get debug lines even when
// the terminal is set to show fewer. Warnings and errors are flushed at once, so they are on disk
// if the game dies right after.
void install(std::shared_ptr<spdlog::sinks::sink> file) {
    auto err = std::make_shared<spdlog::sinks::stderr_sink_st>();
    err->set_level(terminalLevel());
    std::vector<spdlog::sink_ptr> sinks{err, hookSink()};
    if (file) sinks.push_back(file);
    auto logger = std::make_shared<spdlog::logger>("game", sinks.begin(), sinks.end());
    logger->set_level(spdlog::level::debug);
    logger->set_pattern("%Y-%m-%d %H:%M:%S.%e %L %v");
    logger->flush_on(spdlog::level::warn);
    spdlog::set_default_logger(logger);
    configured = true;
}

void ensureConfigured() {
    if (!configured) install(nullptr);
}

} // namespace

void initLog(const std::filesystem::path& folder) {
    // Stays null when the folder or the file cannot be made; the reason waits in `problem` until
    // `install` has run, so that the warning goes through the new logger.
    std::shared_ptr<spdlog::sinks::sink> file;
    std::string problem;
    try {
        std::filesystem::create_directories(folder);
        // At 512 KiB the file is rotated, with two older ones kept beside it: about 1.5 MiB at
        // most.
        file = std::make_shared<spdlog::sinks::rotating_file_sink_st>((folder / "game.log").string(),
                                                                      512 * 1024, 2);
        file->set_level(spdlog::level::debug);
    } catch (const std::exception& e) {
        problem = e.what();
    }
    install(file);
    if (!problem.empty()) Log("Log").warn("no game.log in {}: {}", folder.string(), problem);
}

LogHook& LogHook::operator=(LogHook&& o) noexcept {
    if (this != &o) {
        // With 3 here and 5 in `o`, this takes 5, `o` is left with 0, and `old` gets 3, whose hook
        // goes when `old` is destroyed at the end of the block.
        LogHook old(std::exchange(id_, std::exchange(o.id_, 0)));
    }
    return *this;
}

LogHook::~LogHook() {
    if (!id_) return;
    auto& hooks = hookSink()->hooks;
    hooks.erase(std::remove_if(hooks.begin(), hooks.end(), [&](auto& h) { return h.first == id_; }),
                hooks.end());
}

LogHook onLogLine(std::function<void(LogLevel, std::string_view)> hook) {
    return onLogMessage([hook = std::move(hook)](const LogMessage& m) { hook(m.level, m.text); });
}

// The hook lasts only as long as the returned `LogHook`; dropping the result removes it at once.
LogHook onLogMessage(std::function<void(const LogMessage&)> hook) {
    ensureConfigured();
    auto& sink = *hookSink();
    int id = sink.nextId++;
    sink.hooks.emplace_back(id, std::move(hook));
    return LogHook(id);
}

void Log::write(LogLevel level, std::string_view text) const {
    ensureConfigured();
    auto l = level == LogLevel::debug  ? spdlog::level::debug
             : level == LogLevel::info ? spdlog::level::info
             : level == LogLevel::warn ? spdlog::level::warn
                                       : spdlog::level::err;
    // The text is passed as an argument and not as the format, so braces in it are printed as they
    // are.
    spdlog::default_logger_raw()->log(l, "{}{}", prefix_, text);
}

void logException(std::string_view text, std::string_view trace) {
    ensureConfigured();
    auto& sink = *hookSink();
    // The sink is called within the log call on this thread, so a pointer to the parameter is
    // enough. It must be cleared on both ways out, or later lines would be marked as exceptions
    // and point to a view that is gone.
    sink.exceptionTrace = &trace;
    try {
        spdlog::default_logger_raw()->log(spdlog::level::err, "{}", text);
    } catch (...) {
        sink.exceptionTrace = nullptr;
        throw;
    }
    sink.exceptionTrace = nullptr;
}

// Secrets ------------------------------------------------------------------------------------------

namespace {

char lower(char c) { return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c; }

// `word` must be in lower case; a word that would run past the end of the text does not match.
bool startsWithWord(std::string_view text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (lower(text[at + i]) != word[i]) return false;
    return true;
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
}

bool endsValue(char c) {
    return c == '&' || c == '"' || c == '\'' || c == ',' || c == ';' || c == '}' || c == ' ' || c == '\t' ||
           c == '\r' || c == '\n';
}

} // namespace

// Copies the text and, at each secret name followed by "=" or ":", swaps the value for "***". For
// "refresh_token=abc&x=1", "refresh_" is copied letter by letter, "token" matches, "token=" is
// kept, "abc" becomes "***" and copying goes on at "&".
std::string redact(std::string_view text) {
    // Names whose values are secret, matched anywhere inside a longer name ("refresh_token").
    static constexpr std::array<std::string_view, 7> secret{"password", "passwd",  "token",        "secret",
                                                            "apikey",   "api_key", "authorization"};
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t matched = 0;
        for (auto word : secret)
            if (startsWithWord(text, i, word)) matched = word.size();
        if (!matched) {
            out += text[i++];
            continue;
        }
        // The rest of the name, then a closing quote, then "=" or ":".
        std::size_t j = i + matched;
        while (j < text.size() && isNameChar(text[j])) ++j;
        std::size_t k = j;
        if (k < text.size() && (text[k] == '"' || text[k] == '\'')) ++k;
        while (k < text.size() && text[k] == ' ') ++k;
        // No "=" or ":" follows, so this is an ordinary word, as in "token expired"; it is copied
        // unchanged and scanning resumes after it.
        if (k >= text.size() || (text[k] != '=' && text[k] != ':')) {
            out.append(text.substr(i, j - i));
            i = j;
            continue;
        }
        ++k;
        while (k < text.size() && text[k] == ' ') ++k;
        if (k < text.size() && (text[k] == '"' || text[k] == '\'')) ++k;
        // "Bearer abc" and "Basic abc": the scheme may stay, the credential goes.
        for (std::string_view scheme : {"bearer ", "basic "})
            if (startsWithWord(text, k, scheme)) k += scheme.size();
        std::size_t end = k;
        while (end < text.size() && !endsValue(text[end])) ++end;
        out.append(text.substr(i, k - i));
        // An empty value gets no stars, so "token=&x=1" comes out as it went in.
        if (end > k) out += "***";
        i = end;
    }
    return out;
}

} // namespace platform
