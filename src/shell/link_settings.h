#pragma once
/// The web addresses the game links to (the privacy policy, the studio's social page, the supporters'
/// page), kept as shipped settings in "links.json" in the data folder so that they change without code.

#include <string>

namespace shell {

/// The address named `name` in the settings; empty (and logged) when they name none.
std::string linkSetting(const std::string& name);

} // namespace shell
