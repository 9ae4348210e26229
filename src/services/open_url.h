#pragma once
/// Links out of the game: a button that opens its address in the player's browser or mail program,
/// and the call that every other link of the game goes through.

#include "engine/scene/component.h"

#include <string>

/// OpenURL: opens addresses outside the game; as a component, the link of the button on its object.
class OpenURL : public engine::Component {
public:
    std::string url;     ///< the address a click opens
    bool social = false; ///< a social network's page, which is not opened for the language "ua_UA"

    /// Opens `url`; nothing is reported, whether or not it opened.
    static void OpenUrl(const std::string& url);

    /// Makes a click open `url`.
    void start() override;
    void SetUrl(const std::string& address) { url = address; }
    /// The click: opens `url`, unless it is a social page and the language is "ua_UA".
    void Click();
};
