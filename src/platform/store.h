#pragma once
/// The game's saved settings and progress: a key-value store read from memory and written to
/// `save.db` in the persistent folder. Everything a frame changes is committed at the frame's end as
/// one transaction, so a crash never keeps half of a frame's changes.
///
/// Reading a value as another type never throws: numbers convert between integer and real (a real
/// read as an integer is cut toward zero, or gives the default when it does not fit), text is never
/// read as a number and numbers never as text (the default comes back instead). Such a read is logged
/// once per key, so that a damaged value is found in the log.
///
/// A damaged save is set aside as `save.db.damaged-YYYYmmdd-HHMMSS` and the game starts from the last
/// good copy (`save.db.good`, refreshed at every good start) or as a new game. When the disk is full
/// or the folder cannot be written, the game plays on from memory and every later commit tries again.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Store {
public:
    /// How the store began.
    enum class Start {
        existing,      ///< from the save that was there
        newGame,       ///< there was no save
        fromGoodCopy,  ///< the save was damaged and set aside; the last good copy took its place
        newAfterDamage ///< the save was damaged and set aside, and no good copy could be used
    };

    /// Opens (or begins) `folder/save.db`; never throws. The folder is created when missing.
    explicit Store(std::filesystem::path folder);
    ~Store(); ///< commits what is left
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Reading (from memory)
    std::int64_t getInt(std::string_view key, std::int64_t def = 0) const;
    double getDouble(std::string_view key, double def = 0) const;
    float getFloat(std::string_view key, float def = 0) const;
    std::string getString(std::string_view key, std::string def = {}) const;
    bool has(std::string_view key) const;
    /// True when the key holds text (false for a number or a missing key).
    bool holdsText(std::string_view key) const;
    /// Logs, once per key, that what it holds cannot be read `as` (a whole number, text...) and the
    /// default is used; for a reader that parses the text itself.
    void warnUnread(std::string_view key, const char* as) const;

    // Changing (kept in memory until the next commit)
    void setInt(std::string_view key, std::int64_t value);
    void setDouble(std::string_view key, double value); ///< not-a-number is refused
    void setFloat(std::string_view key, float value) { setDouble(key, value); }
    void setString(std::string_view key, std::string_view value);
    void remove(std::string_view key);
    void removeAll();

    // Saving
    /// Writes every change since the last commit as one transaction; nothing when nothing changed.
    /// When it cannot write, the changes stay in memory for the next commit. True when nothing is
    /// left unsaved.
    bool commit();
    /// Commits and makes the result durable on the disk now (before the game is closed or paused).
    bool flush();
    /// True while changes are waiting to be saved.
    bool unsaved() const { return rewriteAll_ || !pending_.empty(); }

    // Facts
    Start start() const { return start_; }
    const std::filesystem::path& path() const { return path_; }
    /// The name a damaged save was set aside under, when it was.
    const std::optional<std::filesystem::path>& setAside() const { return setAside_; }

private:
    using Value = std::variant<std::int64_t, double, std::string>;
    struct Db;

    void begin();
    bool openForWriting();
    bool createSave();
    void refreshGoodCopy();
    bool write(bool durable);
    const Value* find(std::string_view key) const;
    void set(std::string_view key, Value v);

    std::filesystem::path folder_, path_;
    std::unique_ptr<Db> db_;
    std::map<std::string, Value, std::less<>> values_;
    std::map<std::string, std::optional<Value>, std::less<>> pending_; ///< nullopt: removed
    bool rewriteAll_ = false; ///< the saved table is to be replaced by `values_` whole
    bool failing_ = false;    ///< the last write failed (logged once until one succeeds)
    bool loaded_ = false;     ///< the saved values have been read into memory
    bool blocked_ = false;    ///< a damaged save could not be set aside, so it is never opened to write
    Start start_ = Start::newGame;
    std::optional<std::filesystem::path> setAside_;
    mutable std::set<std::string, std::less<>> warned_; ///< keys whose unreadable value was logged
};

/// Keeps a second copy of the game off the same persistent folder (an flock on `instance.lock`).
class InstanceLock {
public:
    /// Takes the lock on `folder`.
    explicit InstanceLock(const std::filesystem::path& folder);
    ~InstanceLock();
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;

    /// True when another copy holds the folder: this one should tell the player and exit.
    bool otherCopyRunning() const { return busy_; }
    bool held() const { return fd_ >= 0; }
    /// What to tell the player when another copy is running.
    std::string message() const;

private:
    std::filesystem::path folder_;
    int fd_ = -1;
    bool busy_ = false;
};

} // namespace platform
