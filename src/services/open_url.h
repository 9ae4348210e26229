#pragma once
/// Hands a web address to the device, which opens it in the browser or the store app.

#include <string>

/// OpenURL: opens addresses outside the game.
class OpenURL {
public:
    OpenURL() = delete;
    /// Opens `url`; nothing is reported, whether or not it opened.
    static void OpenUrl(const std::string& url);
};
