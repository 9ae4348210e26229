/*
 * Opens the SQLite file, configures the connection and applies outstanding migrations before the
 * constructor returns. A Query compiles its statement when built, takes its values through bind,
 * runs when next is called and is finalized on destruction. Failures to open, compile or step
 * become StoreError, which makes an enclosing transaction roll back.
 */
#include "store.h"

#include <sqlite3.h>

#include <string>
#include <vector>

namespace server {

namespace {

// Each entry brings the tables from the version before it to its own; entries are only ever appended.
const std::vector<const char*> migrations = {
    // 1: the first tables.
    R"sql(
    -- the web service's installations; public_uid is the number it shows, internal_id the id it hands out
    CREATE TABLE installations (
        public_uid INTEGER PRIMARY KEY AUTOINCREMENT,
        internal_id TEXT NOT NULL UNIQUE,
        email TEXT UNIQUE,
        password_hash TEXT,
        created INTEGER NOT NULL,
        upgraded INTEGER
    );
    CREATE TABLE events (
        seq INTEGER PRIMARY KEY AUTOINCREMENT,
        id TEXT NOT NULL,
        type TEXT NOT NULL,
        user_timestamp TEXT NOT NULL,
        payload TEXT NOT NULL,
        received INTEGER NOT NULL
    );
    CREATE TABLE analytics (
        seq INTEGER PRIMARY KEY AUTOINCREMENT,
        name TEXT NOT NULL,
        params TEXT NOT NULL,
        user_id TEXT NOT NULL,
        time TEXT NOT NULL,
        received INTEGER NOT NULL
    );
    -- the sign-in service's accounts
    CREATE TABLE users (
        user_id TEXT PRIMARY KEY,
        email TEXT NOT NULL UNIQUE,
        password_hash TEXT NOT NULL,
        display_name TEXT NOT NULL DEFAULT '',
        created INTEGER NOT NULL
    );
    -- fingerprints of live tokens; kind is 'access' or 'refresh'
    CREATE TABLE tokens (
        fingerprint TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(user_id),
        kind TEXT NOT NULL CHECK (kind IN ('access', 'refresh')),
        expires INTEGER NOT NULL
    );
    CREATE INDEX tokens_by_user ON tokens(user_id);
    CREATE TABLE reset_codes (
        fingerprint TEXT PRIMARY KEY,
        user_id TEXT NOT NULL REFERENCES users(user_id),
        expires INTEGER NOT NULL
    );
    CREATE TABLE documents (
        user_id TEXT PRIMARY KEY REFERENCES users(user_id),
        body TEXT NOT NULL,
        updated INTEGER NOT NULL
    );
    )sql",
};

} // namespace

// The version is the number of entries, so appending one raises it; reordering or removing entries
// would break files already upgraded.
int Store::currentVersion() { return static_cast<int>(migrations.size()); }

Store::Store(const std::filesystem::path& file) {
    if (sqlite3_open_v2(file.c_str(), &db_,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK) {
        // SQLite normally hands back a handle even when opening fails, and the message is read
        // from it; the handle is null only when it could not be allocated.
        std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
        // The destructor does not run for a constructor that throws, so the handle is closed here,
        // after its message has been copied.
        sqlite3_close(db_);
        throw StoreError("cannot open " + file.string() + ": " + why);
    }
    // Waits up to five seconds for a lock held by another connection before a statement fails as
    // busy.
    sqlite3_busy_timeout(db_, 5000);
    exec("PRAGMA journal_mode = WAL");
    // In WAL mode, FULL syncs the log at each commit, so a committed transaction outlasts a power
    // cut.
    exec("PRAGMA synchronous = FULL");
    // SQLite keeps this setting per connection and ignores changes to it inside a transaction, so
    // it is set on every open, ahead of migrate().
    exec("PRAGMA foreign_keys = ON");
    migrate();
}

Store::~Store() { sqlite3_close(db_); }

void Store::exec(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocates the message, so it is copied before being freed.
        std::string why = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw StoreError(why);
    }
}

int Store::changes() const { return sqlite3_changes(db_); }

// The value belongs to the connection, which all threads share; read it in the same transaction as
// the insert, or another thread's row may answer.
std::int64_t Store::lastInsertedId() const { return sqlite3_last_insert_rowid(db_); }

// A newly created file reports 0, which makes migrate() start at the first entry.
int Store::version() {
    Query q(db_, "PRAGMA user_version");
    return q.next() ? static_cast<int>(q.integer(0)) : 0;
}

void Store::migrate() {
    int found = version();
    if (found > currentVersion())
        throw StoreError("the database has schema version " + std::to_string(found) +
                         ", newer than this server's " + std::to_string(currentVersion()));
    // Entry v leads from version v to v + 1: a new file starts at 0, runs migrations[0] and is
    // marked 1.
    for (int v = found; v < currentVersion(); ++v) {
        // The tables and the version number commit together, so a failed step leaves the old
        // number and the next start tries it again.
        transaction([&] {
            exec(migrations[static_cast<std::size_t>(v)]);
            exec(("PRAGMA user_version = " + std::to_string(v + 1)).c_str());
        });
    }
}

Store::Query::Query(sqlite3* db, std::string_view sql) : db_(db) {
    // Passing the length means the view need not end in a NUL. On failure SQLite leaves the
    // statement null, so there is nothing to finalize.
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement_, nullptr) != SQLITE_OK)
        throw StoreError(sqlite3_errmsg(db));
}

Store::Query::~Query() { sqlite3_finalize(statement_); }

Store::Query::Query(Query&& other) noexcept : db_(other.db_), statement_(other.statement_) {
    // The emptied source will finalize null, which SQLite ignores; otherwise both objects would
    // finalize the same statement.
    other.statement_ = nullptr;
}

// Even a statement without rows does its work only here: an INSERT runs on the first call, which
// then answers false.
bool Store::Query::next() {
    int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    throw StoreError(sqlite3_errmsg(db_));
}

// Columns count from 0, unlike bind positions. NULL reads as an empty string, and using the byte
// count keeps any NUL inside the text.
std::string Store::Query::text(int column) const {
    const unsigned char* t = sqlite3_column_text(statement_, column);
    return t ? std::string(reinterpret_cast<const char*>(t),
                           static_cast<std::size_t>(sqlite3_column_bytes(statement_, column)))
             : std::string();
}

std::int64_t Store::Query::integer(int column) const { return sqlite3_column_int64(statement_, column); }

void Store::Query::bind(int at, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite take its own copy, so the caller's text may go away before the
    // statement runs.
    sqlite3_bind_text(statement_, at, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
}

void Store::Query::bind(int at, std::int64_t value) { sqlite3_bind_int64(statement_, at, value); }

void Store::Query::bind(int at, std::nullopt_t) { sqlite3_bind_null(statement_, at); }

} // namespace server
