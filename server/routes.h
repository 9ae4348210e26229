#pragma once
// The server's HTTP surface: every path the game and the operator use, mapped onto the services.
// docs/server.md is the contract these routes keep.

#include "accounts.h"
#include "config.h"
#include "documents.h"
#include "geo.h"
#include "reset_mail.h"
#include "web_service.h"

#include <filesystem>
#include <string>

namespace httplib {
class Server;
}

namespace server {

/// The services of one data folder.
struct Services {
    Accounts accounts;
    WebService web;
    Documents documents;
    RemoteSettings settings;
    GeoSettings geo;
    Outbox outbox;
    std::filesystem::path newsFolder;
    std::string listeningAddress; ///< "http://host:port", for requests that name no host
};

/// Largest request body accepted, in bytes; a larger one is answered 413.
constexpr std::size_t largestBody = 64 * 1024;

void installRoutes(httplib::Server& http, Services& services);

} // namespace server
