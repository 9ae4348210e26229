#pragma once
// The save file read straight from the disk, as another program would: what a commit really wrote.

#include <sqlite3.h>

#include <filesystem>
#include <string>

namespace testing_support {

/// The value of `key` in `folder`/save.db; "" when it is not there.
inline std::string onDisk(const std::filesystem::path& folder, const std::string& key) {
    sqlite3* db = nullptr;
    std::string out;
    sqlite3_open_v2((folder / "save.db").c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?", -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(st) == SQLITE_ROW) out = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

} // namespace testing_support
