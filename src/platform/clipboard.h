#pragma once
/// The clipboard, for copying a friend code or a link: the desktop's when the video system is up,
/// otherwise one kept in memory (tests, tools without a window).

#include <string>
#include <string_view>

namespace platform {

class Clipboard {
public:
    Clipboard() = delete;
    static std::string text();
    static void setText(std::string_view text);
};

} // namespace platform
