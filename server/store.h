#pragma once
// The server's database: one SQLite file in the data folder, its tables made and upgraded by schema
// version, and one connection that the request threads share one transaction at a time.

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace server {

struct StoreError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class Store {
public:
    /// The schema this server writes; a database of a later version is refused.
    static int currentVersion();

    /// Opens (or creates) the database and brings its tables up to the current version.
    explicit Store(const std::filesystem::path& file);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    /// One statement with its values bound; its rows are read with `next`.
    class Query {
    public:
        Query(sqlite3* db, std::string_view sql);
        ~Query();
        Query(Query&& other) noexcept;
        Query(const Query&) = delete;
        Query& operator=(const Query&) = delete;

        /// Steps the statement: true while there is a row to read.
        bool next();
        std::string text(int column) const;
        std::int64_t integer(int column) const;

        // Binding, by 1-based position
        void bind(int at, std::string_view value);
        void bind(int at, const std::string& value) { bind(at, std::string_view(value)); }
        void bind(int at, const char* value) { bind(at, std::string_view(value)); }
        void bind(int at, std::int64_t value);
        void bind(int at, int value) { bind(at, static_cast<std::int64_t>(value)); }
        void bind(int at, std::nullopt_t);

    private:
        sqlite3* db_;
        sqlite3_stmt* statement_ = nullptr;
    };

    // Use only inside `transaction`
    template <class... Values>
    Query query(std::string_view sql, const Values&... values) {
        Query q(db_, sql);
        int at = 0;
        (q.bind(++at, values), ...);
        return q;
    }
    /// Runs a statement that returns no rows; answers how many rows it changed.
    template <class... Values>
    int execute(std::string_view sql, const Values&... values) {
        query(sql, values...).next();
        return changes();
    }
    std::int64_t lastInsertedId() const;

    /// Runs `work` as one transaction: committed when it returns, rolled back when it throws (and the
    /// exception goes on). Transactions never overlap.
    template <class Work>
    auto transaction(Work&& work) -> decltype(work()) {
        std::lock_guard lock(mutex_);
        exec("BEGIN IMMEDIATE");
        try {
            if constexpr (std::is_void_v<decltype(work())>) {
                work();
                exec("COMMIT");
            } else {
                auto result = work();
                exec("COMMIT");
                return result;
            }
        } catch (...) {
            exec("ROLLBACK");
            throw;
        }
    }

    /// The schema version recorded in the file.
    int version();

private:
    void exec(const char* sql);
    int changes() const;
    void migrate();

    sqlite3* db_ = nullptr;
    std::mutex mutex_;
};

} // namespace server
