#pragma once
// The cloud document database: one JSON document a user, "users/" + user id, replaced whole on every
// write. Who may read or write which document is the routes' business.

#include "store.h"

#include <optional>
#include <string>

namespace server {

class Documents {
public:
    explicit Documents(Store& store) : store_(store) {}

    /// The document's JSON text; nothing when the user has none yet.
    std::optional<std::string> read(const std::string& userId);
    void write(const std::string& userId, const std::string& body);

private:
    Store& store_;
};

} // namespace server
