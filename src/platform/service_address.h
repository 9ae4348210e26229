#pragma once
/// The one address of the game's hosted services (sign-in, cloud save, remote settings, network
/// time...): a base URL such as http://127.0.0.1:8787, to which each client appends its path. Empty
/// means offline: nothing leaves the machine and every call fails at once. It comes from the
/// environment's FT_SERVICE when set, or from whoever starts the game (the playtest driver's
/// `--service`). Only an http or https address is used: any other value is logged once and the game
/// stays offline.

#include <string>
#include <string_view>

namespace platform {

/// The base address in force, without a trailing slash; empty when offline.
std::string serviceBase();
/// Sets the base address for this process ("" goes offline).
void setServiceBase(std::string base);
/// `serviceBase()` + `path` ("/time"); empty when offline.
std::string serviceUrl(std::string_view path);

} // namespace platform
