#pragma once
/// Opening a web page or a mail to the studio in the player's own programs. Only http, https and
/// mailto links are opened; the link is handed over as one argument, never through a shell.

#include <string>
#include <string_view>

namespace platform {

class Links {
public:
    Links() = delete;
    /// True for an http, https or mailto link without spaces or control characters.
    static bool allowed(std::string_view url);
    /// Starts the desktop's opener on `url` and returns at once; false for a link that is not
    /// allowed or when the opener cannot be started.
    static bool open(std::string_view url);
    /// The program that opens links ("xdg-open"), looked up on PATH.
    static void setProgram(std::string program);
};

} // namespace platform
