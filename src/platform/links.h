#pragma once
/// Opening a web page or a mail to the studio in the player's own programs. Only http, https and
/// mailto links are opened, and pages that ship in the data folder; the link is handed over as one argument,
/// never through a shell. A link that arrives from the remote settings is held to a narrower rule by whoever
/// shows it (`allowed` with the kind of place it is shown in).

#include <functional>
#include <string>
#include <string_view>

namespace platform {

class Links {
public:
    Links() = delete;
    /// What a link may be. `WebOrMail` is everything the opener takes; a news page's buttons take
    /// `Web` only.
    enum class Kind { Web, WebOrMail };
    /// True for an http or https link (and a mailto link for `WebOrMail`) with something after its
    /// scheme and without spaces or control characters. Schemes are matched in any case.
    static bool allowed(std::string_view url, Kind kind = Kind::WebOrMail);
    /// Starts the desktop's opener on `url` and returns at once; false for a link that is not
    /// allowed or when the opener cannot be started.
    static bool open(std::string_view url);
    /// Opens a page shipped in the game's data folder, named by a plain relative path ("privacy.html"):
    /// false for a name that is absolute, climbs out with "..", or names no file there.
    static bool openShipped(std::string_view name);
    /// The program that opens links ("xdg-open"), looked up on PATH.
    static void setProgram(std::string program);
    /// Hands the links that may be opened to `opener` instead of starting the program (its answer is
    /// `open`'s); an empty one starts the program again.
    static void setOpener(std::function<bool(const std::string&)> opener);
};

} // namespace platform
