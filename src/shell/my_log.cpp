/*
 * Each platform message passes through the hook to HandleLog, which formats it, puts it in the
 * queue and rebuilds the shared text from the queue. Messages arrive from onEnable until onDisable
 * puts an empty hook in place of the live one.
 */
#include "shell/my_log.h"

void MyLog::start() {
    // Test lines, so that a fresh console shows it is listening.
    platform::Log log("Console");
    for (const char* line : {"Log1", "Log2", "Log3", "Log4"}) log.info("{}", line);
}

void MyLog::onEnable() {
    hook_ = platform::onLogMessage([this](const platform::LogMessage& m) {
        // The exception flag is tested before the level, so an exception logged as an error still
        // becomes Exception and keeps its trace.
        LogType type = m.exception                            ? LogType::Exception
                       : m.level == platform::LogLevel::error ? LogType::Error
                       : m.level == platform::LogLevel::warn  ? LogType::Warning
                                                              : LogType::Log;
        HandleLog(m.text, m.trace, type);
    });
}

void MyLog::onDisable() { hook_ = {}; }

const char* MyLog::typeName(LogType type) {
    switch (type) {
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Warning:
        return "Warning";
    case LogType::Log:
        return "Log";
    case LogType::Exception:
        return "Exception";
    }
    return "Log";
}

void MyLog::HandleLog(std::string_view message, std::string_view stackTrace, LogType type) {
    keep("\n [" + std::string(typeName(type)) + "] : " + std::string(message));
    // An exception takes two of the kept entries, so with the queue full it pushes out the two
    // oldest.
    if (type == LogType::Exception) keep("\n" + std::string(stackTrace));
    // Rebuilt from nothing, because entries trimmed from the queue must leave the joined text too.
    myLog.clear();
    for (const auto& entry : myLogQueue) myLog += entry;
}

void MyLog::keep(std::string entry) {
    myLogQueue.push_back(std::move(entry));
    while (myLogQueue.size() > capacity) myLogQueue.pop_front();
}
