/*
 * Holds the save's values in a map in memory and carries changes to the `prefs` table of an SQLite
 * file, `save.db`. The constructor checks that file, sets a damaged one aside and starts from the
 * `.good` copy when that can be read. Getters answer from the map alone; `set` and `remove` also
 * note the key in `pending_`, while `removeAll` raises `rewriteAll_` instead. `commit` and `flush`
 * bring these notes to the disk, and a failed write keeps them for the next try. A separate lock
 * file tells a second copy of the game that the folder is in use.
 */
#include "platform/store.h"

#include "platform/files.h"
#include "platform/log.h"

#include <sqlite3.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <vector>

namespace platform {

namespace fs = std::filesystem;

namespace {

const Log logger("Store");

/// What a look at a save file found.
enum class Verdict { good, damaged, unreadable };

bool isDamage(int rc) {
    // SQLite's extended codes carry the primary code in the low byte: 267 (a corrupt virtual
    // table) & 0xff is 11, which is SQLITE_CORRUPT.
    rc &= 0xff;
    return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

/// Runs `sql` and gives each row's first column as text; the result code of the run.
int query(sqlite3* db, const char* sql, std::vector<std::string>* rows = nullptr) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        if (rows) {
            // SQLite returns a null pointer for an SQL NULL, which becomes an empty text here.
            auto* t = sqlite3_column_text(st, 0);
            rows->emplace_back(t ? reinterpret_cast<const char*>(t) : "");
        }
    }
    sqlite3_finalize(st);
    // A finished run ends in SQLITE_DONE; it is turned into SQLITE_OK so that callers compare with
    // a single success code.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

/// A file URI for `path`, so that options can follow it.
std::string fileUri(const fs::path& path, const char* options) {
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(path).string()) {
        // Other bytes are escaped so that the folder's name cannot end the path early: "My Saves?"
        // becomes "My%20Saves%3F", and the "?" added below is the one that starts the options.
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                     c == '-' || c == '_' || c == '.' || c == '~';
        uri += plain ? std::string(1, char(c)) : fmt::format("%{:02X}", c);
    }
    return uri + "?" + options;
}

/// Whether the save at `path` is a readable database with the prefs table.
Verdict check(const fs::path& path, const char* how) {
    sqlite3* db = nullptr;
    // The flags must allow what the URI asks for: SQLite refuses a `mode=rw` in the address when
    // the open itself is read-only.
    int flags =
        (std::string_view(how) == "mode=rw" ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) | SQLITE_OPEN_URI;
    int rc = sqlite3_open_v2(fileUri(path, how).c_str(), &db, flags, nullptr);
    Verdict v = Verdict::good;
    if (rc != SQLITE_OK) {
        v = isDamage(rc) ? Verdict::damaged : Verdict::unreadable;
    } else {
        std::vector<std::string> rows;
        rc = query(db, "PRAGMA quick_check", &rows);
        if (rc != SQLITE_OK) {
            v = isDamage(rc) ? Verdict::damaged : Verdict::unreadable;
        } else if (rows != std::vector<std::string>{"ok"}) {
            v = Verdict::damaged;
        } else {
            rows.clear();
            // A sound database without the table counts as damaged, because `createSave` gives a
            // file its final name only after the table is in it.
            rc = query(db, "SELECT name FROM sqlite_master WHERE type='table' AND name='prefs'", &rows);
            if (rc != SQLITE_OK)
                v = isDamage(rc) ? Verdict::damaged : Verdict::unreadable;
            else if (rows.empty())
                v = Verdict::damaged;
        }
    }
    // SQLite usually hands out a connection even when opening failed, so it is closed on every
    // path; closing null does nothing.
    sqlite3_close(db);
    return v;
}

/// A look that may write beside the file (to finish an interrupted write) when `mayWrite`.
Verdict check(const fs::path& path, bool mayWrite) {
    // The string literal picks the overload above, since an array turns into `const char*` more
    // readily than into `bool`; the callers that pass `true` or `false` come here.
    if (mayWrite) return check(path, "mode=rw");
    Verdict v = check(path, "mode=ro");
    // A folder that cannot be written keeps a logged save from being opened the usual way.
    return v == Verdict::good ? v : check(path, "immutable=1");
}

std::string stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // `tm` counts years from 1900 and months from 0, so a `tm_year` of 99 prints as 1999 and a
    // `tm_mon` of 0 as 01.
    return fmt::format("{:04}{:02}{:02}-{:02}{:02}{:02}", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                       tm.tm_hour, tm.tm_min, tm.tm_sec);
}

fs::path withSuffix(const fs::path& p, std::string_view suffix) {
    fs::path r = p;
    // `+=` appends to the file name itself ("save.db" becomes "save.db-wal", the name SQLite gives
    // its log), where `/=` would name a file inside a folder.
    r += std::string(suffix);
    return r;
}

} // namespace

namespace {

using Values = std::map<std::string, std::variant<std::int64_t, double, std::string>, std::less<>>;

/// Every row of the prefs table; false when it cannot be read whole.
bool loadRows(sqlite3* db, Values& out) {
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) != SQLITE_OK) return false;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        auto* k = sqlite3_column_text(st, 0);
        if (!k) continue;
        // The length comes from SQLite and not from the first zero byte, so a key that contains
        // one is kept whole.
        std::string key(reinterpret_cast<const char*>(k), std::size_t(sqlite3_column_bytes(st, 0)));
        switch (sqlite3_column_type(st, 1)) {
        case SQLITE_INTEGER:
            out[key] = std::int64_t(sqlite3_column_int64(st, 1));
            break;
        case SQLITE_FLOAT:
            out[key] = sqlite3_column_double(st, 1);
            break;
        case SQLITE_TEXT:
            out[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                                   std::size_t(sqlite3_column_bytes(st, 1)));
            break;
        default:
            break; // blobs and nulls are no values of ours
        }
    }
    sqlite3_finalize(st);
    // Any other ending is an error part-way, with `out` holding the rows read so far. Callers
    // therefore pass a local map and use it only on true.
    return rc == SQLITE_DONE;
}

/// The rows of a save read without writing anything beside it (for a folder that cannot be written).
std::optional<Values> readWithoutWriting(const fs::path& path) {
    // The order matters: `mode=ro` also sees commits still in the log, while `immutable=1` ignores
    // log and locks and reads the main file alone, so it is the fallback.
    for (const char* how : {"mode=ro", "immutable=1"}) {
        sqlite3* db = nullptr;
        Values rows;
        bool ok = sqlite3_open_v2(fileUri(path, how).c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                                  nullptr) == SQLITE_OK &&
                  loadRows(db, rows);
        sqlite3_close(db);
        if (ok) return rows;
    }
    return std::nullopt;
}

} // namespace

/// The open connection and its statements.
struct Store::Db {
    sqlite3* db = nullptr;
    sqlite3_stmt* upsert = nullptr;
    sqlite3_stmt* erase = nullptr;
    ~Db() {
        // The statements go first: `sqlite3_close` refuses to close a connection that still has
        // unfinalized ones.
        sqlite3_finalize(upsert);
        sqlite3_finalize(erase);
        sqlite3_close(db);
    }
    bool exec(const char* sql) { return query(db, sql) == SQLITE_OK; }
};

// Opening ------------------------------------------------------------------------------------------

Store::Store(fs::path folder) : folder_(std::move(folder)), path_(folder_ / "save.db") { begin(); }

// The last changes are saved with an ordinary commit, without the wait for the disk that `flush`
// adds; a failure here can only be logged.
Store::~Store() { commit(); }

// Decides what the run starts from, then opens the save for writing. Damage found by the check is
// dealt with before `openForWriting`, which would otherwise take the damaged file as the save.
void Store::begin() {
    std::error_code ec;
    fs::create_directories(folder_, ec);
    const fs::path good = withSuffix(path_, ".good");
    const fs::path wal = withSuffix(path_, "-wal");

    // An empty file with no log beside it is a save that was never begun.
    bool present = Files::exists(path_) && (fs::file_size(path_, ec) > 0 || Files::exists(wal));
    if (!present) {
        start_ = Start::newGame;
    } else if (Verdict v = check(path_, true); v == Verdict::damaged) {
        // Set the damaged save aside under a new name; it is never written again.
        std::string when = stamp();
        fs::path aside = withSuffix(path_, ".damaged-" + when);
        // The stamp has a resolution of one second, so a second damaged save within the same
        // second gets "-2", the next "-3"; an earlier one is not overwritten.
        for (int n = 2; Files::exists(aside); ++n)
            aside = withSuffix(path_, fmt::format(".damaged-{}-{}", when, n));
        if (::rename(path_.c_str(), aside.c_str()) != 0) {
            logger.error("save.db is damaged and cannot be set aside ({}); playing on without saving",
                         std::strerror(errno));
            start_ = Start::newAfterDamage;
            // The damaged file still stands at `save.db`. With this set `openForWriting` refuses
            // at its start, so no later commit creates or changes anything there.
            blocked_ = true;
            return;
        }
        ::rename(wal.c_str(), withSuffix(aside, "-wal").c_str());
        ::unlink(withSuffix(path_, "-shm").c_str());
        // The log was moved along with its database, since SQLite would apply a log left under the
        // old name to the new `save.db`. The sync makes the renames last before a new file takes
        // that name.
        Files::sync(folder_);
        setAside_ = aside;

        std::optional<Values> copy;
        // The rows are read into memory before the copy is put in place, so the values are at hand
        // even if the disk then refuses the write.
        if (Files::exists(good) && check(good, false) == Verdict::good) copy = readWithoutWriting(good);
        if (copy) {
            start_ = Start::fromGoodCopy;
            // When this write succeeds, `copy` is dropped and the rows are loaded again from the
            // new `save.db` further down.
            auto bytes = Files::readBytes(good);
            if (!bytes || !Files::writeAtomic(path_, *bytes)) {
                // Play from the copy in memory; the first commit that can write saves it whole.
                values_ = std::move(*copy);
                loaded_ = true;
                // No `save.db` holds these rows yet, so noting single changes would lose the rest;
                // the whole map has to be written.
                rewriteAll_ = true;
            }
            logger.warn("save.db was damaged and is set aside as {}; starting from the last good copy",
                        aside.filename().string());
        } else {
            start_ = Start::newAfterDamage;
            logger.warn("save.db was damaged and is set aside as {}; {}, so starting a new game",
                        aside.filename().string(),
                        Files::exists(good) ? "the last good copy is damaged too" : "there is no good copy");
        }
    } else {
        // A save that merely cannot be read, for instance for want of permission, still counts as
        // existing: it is neither set aside nor replaced by the good copy.
        start_ = Start::existing;
        // Only a look that could write may call a save damaged; one that cannot write only reads.
        if (v == Verdict::unreadable && check(path_, false) != Verdict::good)
            logger.warn("save.db cannot be read now; it is read once it can be");
    }

    if (openForWriting()) {
        // Done here, before the game has changed a value, so the copy holds the save as this run
        // found it.
        refreshGoodCopy();
    } else {
        logger.warn("cannot write the save in {}; playing on from memory and saving once it can",
                    folder_.string());
        // Marks the trouble as reported: later failed writes stay quiet, and the first one that
        // succeeds logs "saving again".
        failing_ = true;
        // `loaded_` is already true when the values came from the good copy in memory; reading the
        // file would then replace them.
        if (!loaded_ && present) {
            if (auto rows = readWithoutWriting(path_)) {
                values_ = std::move(*rows);
                loaded_ = true;
            }
        }
    }
}

// Called at the start and again by each `write` that has something to do, so a folder that becomes
// writable later is picked up without a restart. `db_` is set only after every step has succeeded;
// an early return destroys the local `Db`, which closes the half-opened connection.
bool Store::openForWriting() {
    if (db_) return true;
    if (blocked_) return false;
    std::error_code ec;
    fs::create_directories(folder_, ec);
    if (!Files::exists(path_) && !createSave()) return false;
    auto db = std::make_unique<Db>();
    int rc = sqlite3_open_v2(path_.c_str(), &db->db, SQLITE_OPEN_READWRITE, nullptr);
    // SQLite may open a write-protected file for reading only and still report success, so that is
    // asked for separately.
    if (rc != SQLITE_OK || sqlite3_db_readonly(db->db, "main") == 1) return false;
    // A lock held by another connection is waited for up to 2000 ms before a statement fails as
    // busy.
    sqlite3_busy_timeout(db->db, 2000);
    std::vector<std::string> mode;
    if (query(db->db, "PRAGMA journal_mode=WAL", &mode) != SQLITE_OK ||
        mode != std::vector<std::string>{"wal"})
        return false;
    // In WAL mode, NORMAL does not wait for the disk at each commit: a power cut may cost the
    // latest commits but does not corrupt the file. `write` raises the level for a flush.
    if (!db->exec("PRAGMA synchronous=NORMAL") ||
        !db->exec("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)"))
        return false;
    if (sqlite3_prepare_v2(db->db, "INSERT OR REPLACE INTO prefs(key, value) VALUES(?, ?)", -1, &db->upsert,
                           nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db->db, "DELETE FROM prefs WHERE key = ?", -1, &db->erase, nullptr) != SQLITE_OK)
        return false;
    // Runs once, when no earlier read filled the map. If the disk holds coins=5 and gems=2 and the
    // game has meanwhile set coins to 9, only gems is added. A removed key is in `pending_` too,
    // so its old row does not return, and after `removeAll` no row is taken over.
    if (!loaded_) {
        Values rows;
        if (!loadRows(db->db, rows)) return false;
        // What changed in memory meanwhile wins over what was on the disk.
        if (!rewriteAll_)
            for (auto& [key, value] : rows)
                if (!pending_.count(key)) values_.emplace(key, std::move(value));
        loaded_ = true;
    }
    db_ = std::move(db);
    return true;
}

bool Store::createSave() {
    // Made whole under another name and then renamed, so that a save.db without its table is
    // never one of ours.
    const fs::path fresh = withSuffix(path_, ".new");
    // Remains of an earlier attempt are cleared first; an old log in particular would be applied
    // to the new file.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) ::unlink(withSuffix(fresh, suffix).c_str());
    sqlite3* db = nullptr;
    bool ok = sqlite3_open_v2(fresh.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
                  SQLITE_OK &&
              query(db, "PRAGMA journal_mode=WAL") == SQLITE_OK &&
              query(db, "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)") == SQLITE_OK;
    // Closing the last connection moves the log's contents into the main file and deletes the log,
    // so the single file renamed below is complete. The close stands first in the expression so
    // that it also happens after a failure.
    ok = sqlite3_close(db) == SQLITE_OK && ok;
    ok = ok && Files::sync(fresh) && ::rename(fresh.c_str(), path_.c_str()) == 0;
    if (ok)
        Files::sync(folder_);
    else
        ::unlink(fresh.c_str());
    return ok;
}

// Needs an open `db_`. The copy is built under a temporary name and renamed only when complete, so
// a failure at any step leaves the previous good copy in place.
void Store::refreshGoodCopy() {
    const fs::path good = withSuffix(path_, ".good");
    const fs::path temp = withSuffix(good, ".tmp");
    ::unlink(temp.c_str());
    ::unlink(withSuffix(temp, "-journal").c_str());
    sqlite3* dest = nullptr;
    bool ok = sqlite3_open_v2(temp.c_str(), &dest, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK;
    if (ok) {
        sqlite3_backup* b = sqlite3_backup_init(dest, "main", db_->db, "main");
        // -1 copies all pages in one step, through SQLite, so commits that are still in the log
        // are included; copying the file's bytes would miss them.
        ok = b && sqlite3_backup_step(b, -1) == SQLITE_DONE;
        // The finish is evaluated before the old `ok`, so the backup is released even when the
        // step failed; `dest` could not be closed properly with it open.
        ok = b && sqlite3_backup_finish(b) == SQLITE_OK && ok;
        // A copy in the plain journal mode can be read later without writing beside it.
        ok = ok && query(dest, "PRAGMA journal_mode=DELETE") == SQLITE_OK;
    }
    sqlite3_close(dest);
    ok = ok && Files::sync(temp) && ::rename(temp.c_str(), good.c_str()) == 0;
    if (ok) {
        Files::sync(folder_);
    } else {
        ::unlink(temp.c_str());
        logger.warn("could not refresh the good copy of the save");
    }
}

// Reading ------------------------------------------------------------------------------------------

const Store::Value* Store::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

bool Store::has(std::string_view key) const { return find(key) != nullptr; }

bool Store::holdsText(std::string_view key) const {
    const Value* v = find(key);
    return v && std::holds_alternative<std::string>(*v);
}

void Store::warnUnread(std::string_view key, const char* as) const {
    const Value* v = find(key);
    // `warned_` remembers the key, so a value read every frame gives one warning, whichever type
    // it was asked for.
    if (!v || !warned_.emplace(key).second) return;
    std::string held = std::visit(
        [](const auto& x) {
            if constexpr (std::is_same_v<std::decay_t<decltype(x)>, std::string>)
                return fmt::format("the text \"{}\"", x.size() > 40 ? x.substr(0, 40) + "..." : x);
            else
                return fmt::format("{}", x);
        },
        *v);
    logger.warn("'{}' holds {}, which cannot be read as {}; its default is used", key, held, as);
}

std::int64_t Store::getInt(std::string_view key, std::int64_t def) const {
    const Value* v = find(key);
    if (!v) return def;
    if (auto* i = std::get_if<std::int64_t>(v)) return *i;
    // A real is cut toward zero: 2.9 reads as 2 and -2.9 as -2. Infinities and values from 2^63 up
    // give the default and a warning.
    if (auto* d = std::get_if<double>(v)) {
        // Only reals that fit: 2^63 is the first that does not.
        if (std::isfinite(*d) && *d > -9223372036854775808.0 - 1 && *d < 9223372036854775808.0)
            return std::int64_t(*d);
    }
    warnUnread(key, "a whole number");
    return def;
}

double Store::getDouble(std::string_view key, double def) const {
    const Value* v = find(key);
    if (!v) return def;
    // Whole numbers beyond 2^53 may be rounded on the way: 9007199254740993 reads as
    // 9007199254740992.
    if (auto* i = std::get_if<std::int64_t>(v)) return double(*i);
    if (auto* d = std::get_if<double>(v)) return *d;
    warnUnread(key, "a number");
    return def;
}

float Store::getFloat(std::string_view key, float def) const {
    const Value* v = find(key);
    if (!v) return def;
    if (std::holds_alternative<std::string>(*v)) {
        warnUnread(key, "a number");
        return def;
    }
    // Narrowing rounds to the nearest float, so a stored 16777217 reads as 16777216.
    return float(getDouble(key, def));
}

std::string Store::getString(std::string_view key, std::string def) const {
    const Value* v = find(key);
    if (!v) return def;
    if (auto* s = std::get_if<std::string>(v)) return *s;
    // Numbers are not turned into text: a key that holds 5 gives `def` here.
    warnUnread(key, "text");
    return def;
}

// Changing -----------------------------------------------------------------------------------------

void Store::set(std::string_view key, Value v) {
    auto it = values_.find(key);
    // Setting the same value again leaves nothing to save. The kind counts as well: a whole 1 and
    // a real 1.0 are different values, so the change is stored.
    if (it != values_.end() && it->second == v) return;
    if (it == values_.end())
        it = values_.emplace(std::string(key), v).first;
    else
        it->second = v;
    // One entry is kept per key, so ten changes between two commits write one row. With
    // `rewriteAll_` set the whole map is written anyway and the note is not needed.
    if (!rewriteAll_) pending_.insert_or_assign(std::string(key), std::move(v));
}

void Store::setInt(std::string_view key, std::int64_t value) { set(key, value); }

void Store::setDouble(std::string_view key, double value) {
    // SQLite stores a NaN as NULL, which `loadRows` skips, so the key would be gone after a
    // restart.
    if (std::isnan(value)) {
        logger.warn("'{}' was not set: not a number", key);
        return;
    }
    set(key, value);
}

void Store::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

void Store::remove(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // An entry without a value tells `write` to delete the row; dropping the entry altogether
    // would leave the old row on the disk.
    if (!rewriteAll_) pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Store::removeAll() {
    values_.clear();
    pending_.clear();
    // Stays set until a write succeeds. Values set in the meantime go into the map alone and are
    // saved with it.
    rewriteAll_ = true;
}

// Saving -------------------------------------------------------------------------------------------

namespace {

bool bindValue(sqlite3_stmt* st, const std::variant<std::int64_t, double, std::string>& v) {
    // The `value` column has no declared type, so SQLite keeps each kind as it was bound: the text
    // "12" comes back as text and not as a number.
    if (auto* i = std::get_if<std::int64_t>(&v)) return sqlite3_bind_int64(st, 2, *i) == SQLITE_OK;
    if (auto* d = std::get_if<double>(&v)) return sqlite3_bind_double(st, 2, *d) == SQLITE_OK;
    auto& s = std::get<std::string>(v);
    return sqlite3_bind_text(st, 2, s.data(), int(s.size()), SQLITE_TRANSIENT) == SQLITE_OK;
}

int run(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    // Reset whatever the outcome: SQLite refuses to bind new values to a statement that has been
    // stepped and not reset.
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

} // namespace

bool Store::commit() { return write(false); }

bool Store::flush() { return write(true); }

bool Store::write(bool durable) {
    // A flush goes on even with nothing unsaved, because earlier commits may not have reached the
    // disk yet.
    if (!unsaved() && !durable) return true;
    if (!openForWriting()) return false;
    sqlite3* db = db_->db;
    int rc = SQLITE_OK;
    auto step = [&](int r) {
        // The first failure stays in `rc`; later results do not replace it, so the log names the
        // cause and not what followed from it.
        if (rc == SQLITE_OK) rc = r;
        return rc == SQLITE_OK;
    };
    if (unsaved()) {
        // SQLite does not let this level change inside a transaction, so it is raised before BEGIN
        // and lowered after COMMIT.
        if (durable) step(query(db, "PRAGMA synchronous=FULL"));
        step(query(db, "BEGIN IMMEDIATE"));
        if (rewriteAll_) {
            step(query(db, "DELETE FROM prefs"));
            for (auto& [key, value] : values_) {
                if (rc != SQLITE_OK) break;
                step(sqlite3_bind_text(db_->upsert, 1, key.data(), int(key.size()), SQLITE_TRANSIENT));
                step(bindValue(db_->upsert, value) ? SQLITE_OK : SQLITE_ERROR);
                step(run(db_->upsert));
            }
        } else {
            for (auto& [key, value] : pending_) {
                if (rc != SQLITE_OK) break;
                // An entry with a value replaces or adds its row, one without deletes it; both
                // statements take the key as parameter 1.
                sqlite3_stmt* st = value ? db_->upsert : db_->erase;
                step(sqlite3_bind_text(st, 1, key.data(), int(key.size()), SQLITE_TRANSIENT));
                if (value) step(bindValue(st, *value) ? SQLITE_OK : SQLITE_ERROR);
                step(run(st));
            }
        }
        step(query(db, "COMMIT"));
        if (durable) query(db, "PRAGMA synchronous=NORMAL");
    }
    // Earlier commits were written without waiting for the disk; a checkpoint waits for it.
    if (durable && rc == SQLITE_OK) step(query(db, "PRAGMA wal_checkpoint(FULL)"));

    if (rc != SQLITE_OK) {
        if (!sqlite3_get_autocommit(db)) query(db, "ROLLBACK");
        // Logged on the first failure of a row only, since a full disk would otherwise add a line
        // at each commit.
        if (!failing_) logger.warn("cannot save now ({}); playing on and trying again", sqlite3_errstr(rc));
        failing_ = true;
        // Anything but a full disk may have spoiled the connection: open it afresh next time.
        if ((rc & 0xff) != SQLITE_FULL) db_.reset();
        return false;
    }
    // Cleared only here, after success; a failed write returns earlier and leaves the changes
    // noted for the next one.
    pending_.clear();
    rewriteAll_ = false;
    if (failing_) logger.info("saving again");
    failing_ = false;
    return true;
}

// One copy at a time ---------------------------------------------------------------------------------

InstanceLock::InstanceLock(const fs::path& folder) : folder_(folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // The file's existence means nothing, only the lock on it does, so one left by a crash does
    // not block the next start. O_CLOEXEC keeps a program started by the game from inheriting the
    // descriptor and holding the lock after the game has quit.
    int fd = ::open((folder / "instance.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        logger.warn("cannot open the lock file in {}: {}", folder.string(), std::strerror(errno));
        return;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // `errno` is read before the close, which may change it. Only EWOULDBLOCK means that
        // another copy holds the lock; any other failure, such as a file system without locks,
        // leaves `busy_` false.
        busy_ = errno == EWOULDBLOCK;
        ::close(fd);
        if (!busy_) return;
        logger.error("{}", message());
        return;
    }
    // The lock lasts as long as this descriptor stays open, so it is held until the destructor
    // closes it or the process ends.
    fd_ = fd;
}

InstanceLock::~InstanceLock() {
    if (fd_ >= 0) ::close(fd_);
}

std::string InstanceLock::message() const {
    return fmt::format("Fernwick Tavi is already running with its save in {}. Close it and start again.",
                       folder_.string());
}

} // namespace platform
