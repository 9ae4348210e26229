/*
 * Keeps at most one row per user in the documents table and runs each read or write as a store
 * transaction.
 */
#include "documents.h"

#include "clock.h"

namespace server {

std::optional<std::string> Documents::read(const std::string& userId) {
    return store_.transaction([&]() -> std::optional<std::string> {
        auto q = store_.query("SELECT body FROM documents WHERE user_id = ?", userId);
        if (!q.next()) return std::nullopt;
        return q.text(0);
    });
}

void Documents::write(const std::string& userId, const std::string& body) {
    store_.transaction([&] {
        // The conflict clause needs user_id to be unique: a first write inserts, a later one
        // overwrites body and time in place.
        store_.execute("INSERT INTO documents (user_id, body, updated) VALUES (?, ?, ?) "
                       "ON CONFLICT (user_id) DO UPDATE SET body = excluded.body, updated = excluded.updated",
                       userId, body, clock::now());
    });
}

} // namespace server
