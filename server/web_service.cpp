/*
 * Registers installations and appends events and analytics records, with each public call doing
 * its database work in one transaction. Both ways of registering create rows through create(),
 * which relies on its caller's transaction. A Refusal thrown inside that transaction rolls it back
 * before reaching the caller.
 */
#include "web_service.h"

#include "accounts.h"
#include "clock.h"
#include "refusal.h"
#include "secrets.h"

namespace server {

namespace {

/// A new id in the familiar 8-4-4-4-12 form.
std::string newInternalId() {
    // Sixteen bytes give 32 digits, cut at 8, 12, 16 and 20 so that 12 remain for the last group.
    // All digits are random; no UUID version bits are set.
    std::string hex = secrets::randomHex(16);
    return hex.substr(0, 8) + "-" + hex.substr(8, 4) + "-" + hex.substr(12, 4) + "-" + hex.substr(16, 4) +
           "-" + hex.substr(20);
}

} // namespace

Registration WebService::create(Store& store) {
    std::string id = newInternalId();
    store.execute("INSERT INTO installations (internal_id, created) VALUES (?, ?)", id, clock::now());
    // public_uid is the table's INTEGER PRIMARY KEY and therefore its rowid, so the last inserted
    // id is the new installation's number.
    return Registration{id, store.lastInsertedId()};
}

Registration WebService::registerAnonymous() {
    return store_.transaction([&] { return create(store_); });
}

Registration WebService::registerAccount(const std::string& typedEmail, const std::string& password,
                                         const std::string& id) {
    std::string email = normalisedEmail(typedEmail);
    if (email.empty() || password.empty())
        throw Refusal(400, {{"message", "an e-mail address and a password are needed"}});
    // Hashing is slow and may wait for its turn, so it happens before the transaction takes the
    // store's lock.
    std::string hash = secrets::hashPassword(password);
    if (hash.empty()) throw std::runtime_error("the password could not be hashed");
    return store_.transaction([&] {
        auto holder = store_.query("SELECT internal_id FROM installations WHERE email = ?", email);
        // The email column is unique, so one row at most can match. An empty id never passes for
        // the holder, even with the right password.
        if (holder.next() && (id.empty() || !secrets::sameText(holder.text(0), id)))
            throw Refusal(409, {{"message", "this e-mail address is already registered"}});
        Registration reg;
        auto known =
            store_.query("SELECT internal_id, public_uid FROM installations WHERE internal_id = ?", id);
        // An unknown id is not adopted: create() makes a fresh one, so callers must use the id
        // returned rather than the one they sent.
        if (!id.empty() && known.next())
            reg = Registration{known.text(0), known.integer(1)};
        else
            reg = create(store_);
        // For a known installation this also replaces any earlier address.
        store_.execute(
            "UPDATE installations SET email = ?, password_hash = ?, upgraded = ? WHERE internal_id = ?",
            email, hash, clock::now(), reg.internalId);
        return reg;
    });
}

void WebService::trackEvent(const std::string& id, const std::string& type, const std::string& userTimestamp,
                            const std::string& payload) {
    store_.transaction([&] {
        // Nothing checks for duplicates, so an event sent twice becomes two rows.
        store_.execute(
            "INSERT INTO events (id, type, user_timestamp, payload, received) VALUES (?, ?, ?, ?, ?)", id,
            type, userTimestamp, payload, clock::now());
    });
}

void WebService::recordAnalytics(const std::string& name, const std::string& params,
                                 const std::string& userId, const std::string& time) {
    store_.transaction([&] {
        store_.execute("INSERT INTO analytics (name, params, user_id, time, received) VALUES (?, ?, ?, ?, ?)",
                       name, params, userId, time, clock::now());
    });
}

} // namespace server
