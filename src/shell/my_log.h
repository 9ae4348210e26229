#pragma once
/// MyLog: an on-screen copy of the log for testing on a device. While enabled it gathers every logged
/// message as a line "[Type] : message" (an uncaught error also gives a line with where it arose),
/// keeping the latest `capacity` lines; `myLog` is all of them joined, oldest first.

#include "engine/scene/component.h"
#include "platform/log.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

class MyLog : public engine::Component {
public:
    /// The kinds of message, named as the console shows them.
    enum class LogType { Error, Assert, Warning, Log, Exception };
    static constexpr std::size_t capacity = 500; ///< lines kept; older ones go first

    inline static std::string myLog;    ///< every kept line, joined
    std::deque<std::string> myLogQueue; ///< this console's own lines; a copy starts with none

    MyLog() = default;
    MyLog(const MyLog& other) : Component(other) {}

    /// Takes in one message; `stackTrace` is kept only for an exception.
    void HandleLog(std::string_view message, std::string_view stackTrace, LogType type);
    static const char* typeName(LogType type);

    void start() override;
    void onEnable() override;
    void onDisable() override;

private:
    void keep(std::string entry);

    platform::LogHook hook_;
};
