// The save's rules: reads across types, what a commit writes, damaged saves set aside and recovered,
// a folder that cannot be written, and a kill at any moment.
#include "engine/engine.h"
#include "platform/files.h"
#include "platform/frame_services.h"
#include "platform/log.h"
#include "platform/store.h"
#include "support/save_on_disk.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <random>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;
using testing_support::onDisk;

namespace {

/// Runs `child` in a process of its own, so that what it changes (limits, its user) stays there, and
/// expects it to end well: it ends by `_exit` with a code naming the step that failed, or 0.
void inAChild(const std::function<void()>& child) {
    // The child works on a copy of this process, so a failed EXPECT in there would never reach the
    // parent; only the exit code does.
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        child();
        // `_exit` skips the exit handlers and the output buffers copied from the parent, which
        // would otherwise run or be written twice.
        _exit(0);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    // False when a signal ended the child, in which case there is no exit code to read.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

// Gives bare names, not paths; callers join them to the folder themselves.
std::vector<std::string> damagedFiles(const fs::path& folder) {
    std::vector<std::string> out;
    for (auto& name : Files::list(folder))
        if (name.rfind("save.db.damaged-", 0) == 0) out.push_back(name);
    return out;
}

// Does not commit, so a caller that wants the values on disk must commit or let the store close.
void fillTypes(Store& s) {
    s.setInt("int", 42);
    s.setDouble("real", 2.75);
    s.setDouble("negative", -2.5);
    s.setDouble("huge", 1e300);
    s.setString("text", "12");
    s.setInt("big", 9'000'000'000'000'000'000);
}

// A real read as a whole number is cut towards zero (2.75 gives 2, -2.5 gives -2), and one out of
// range, like 1e300, gives the default. Text is not parsed, even "12", and a number is not turned
// into text.
void expectTypeRules(const Store& s) {
    EXPECT_EQ(s.getInt("int", 7), 42);
    EXPECT_EQ(s.getDouble("int", 7), 42.0);
    EXPECT_EQ(s.getString("int", "def"), "def");
    EXPECT_EQ(s.getInt("real", 7), 2);
    EXPECT_EQ(s.getFloat("real", 7), 2.75f);
    EXPECT_EQ(s.getInt("negative", 7), -2);
    EXPECT_EQ(s.getInt("huge", 7), 7);
    EXPECT_EQ(s.getInt("text", 7), 7);
    EXPECT_EQ(s.getDouble("text", 1.5), 1.5);
    EXPECT_EQ(s.getFloat("text", 1.5f), 1.5f);
    EXPECT_EQ(s.getString("text", "def"), "12");
    EXPECT_EQ(s.getInt("big"), 9'000'000'000'000'000'000);
    EXPECT_EQ(s.getInt("missing", 7), 7);
    EXPECT_FALSE(s.has("missing"));
}

} // namespace

TEST(PlatformStore, ValuesReadAcrossTypesByTheSameRulesBeforeAndAfterSaving) {
    TempFolder t;
    {
        // The inner scope closes this store before the next one opens. Nothing here calls
        // `commit`, so closing is what saves the values.
        Store s(t.path);
        EXPECT_EQ(s.start(), Store::Start::newGame);
        fillTypes(s);
        expectTypeRules(s);
    }
    Store s(t.path);
    EXPECT_EQ(s.start(), Store::Start::existing);
    expectTypeRules(s);
}

TEST(PlatformStore, AValueReadAsATypeItCannotGiveIsLoggedOncePerKey) {
    TempFolder t;
    Store s(t.path);
    fillTypes(s);
    std::vector<std::string> lines;
    auto hook = onLogLine([&](LogLevel level, std::string_view l) {
        // Only warnings are gathered; lines of other levels do not count.
        if (level == LogLevel::warn) lines.emplace_back(l);
    });
    // Reads that give what the key holds say nothing.
    s.getInt("int");
    s.getDouble("real");
    // Cutting 2.75 to 2 counts as a reading the key can give, so it is silent, and so is a missing
    // key.
    s.getInt("real");
    s.getFloat("big");
    s.getString("text");
    s.getString("missing");
    s.getInt("missing");
    EXPECT_TRUE(s.holdsText("text"));
    EXPECT_FALSE(s.holdsText("int"));
    EXPECT_FALSE(s.holdsText("missing"));
    EXPECT_TRUE(lines.empty());
    // Eight reads, three lines: the second round adds nothing, and `getFloat` on "text" is silent
    // because `getInt` has already reported that key.
    for (int twice = 0; twice < 2; ++twice) {
        s.getInt("text");
        s.getFloat("text");
        s.getString("int");
        s.getInt("huge");
    }
    ASSERT_EQ(lines.size(), 3u);
    // Speaks of a whole number because `getInt` was the first to fail on this key.
    EXPECT_NE(lines[0].find("'text' holds the text \"12\", which cannot be read as a whole number"),
              std::string::npos)
        << lines[0];
    EXPECT_NE(lines[1].find("'int' holds 42, which cannot be read as text"), std::string::npos) << lines[1];
    EXPECT_NE(lines[2].find("'huge' holds 1e+300"), std::string::npos) << lines[2];
}

TEST(PlatformStore, ChangesReachTheDiskOnlyAtCommit) {
    TempFolder t;
    Store s(t.path);
    s.setInt("a", 1);
    s.setInt("b", 1);
    EXPECT_TRUE(s.unsaved());
    // `onDisk` gives an empty text for a key that is not on the disk.
    EXPECT_EQ(onDisk(t.path, "a"), "");
    ASSERT_TRUE(s.commit());
    EXPECT_EQ(onDisk(t.path, "a"), "1");
    EXPECT_EQ(onDisk(t.path, "b"), "1");

    // Removing, then removing everything and setting one key again.
    s.remove("a");
    s.commit();
    EXPECT_EQ(onDisk(t.path, "a"), "");
    EXPECT_EQ(onDisk(t.path, "b"), "1");
    s.removeAll();
    // Set after `removeAll` and before any write, so the flush must clear the old keys without
    // losing this one.
    s.setString("c", "new");
    EXPECT_FALSE(s.has("b"));
    ASSERT_TRUE(s.flush());
    EXPECT_EQ(onDisk(t.path, "b"), "");
    EXPECT_EQ(onDisk(t.path, "c"), "new");

    // Nothing changed (setting a key to the value it has is no change): no write at all.
    s.setString("c", "new");
    EXPECT_FALSE(s.unsaved());
    // SQLite appends what a commit writes to this log, so an unchanged size shows that nothing was
    // written.
    auto walSize = fs::file_size(t.path / "save.db-wal");
    EXPECT_TRUE(s.commit());
    EXPECT_EQ(fs::file_size(t.path / "save.db-wal"), walSize);
}

TEST(PlatformStore, DamagedSaveIsSetAsideAndTheGameStartsFromTheGoodCopyOrAnew) {
    // Ways a save can be damaged, each written over a save that once held coins = 5.
    auto garbage = [](const fs::path& p) { Files::writeAtomic(p, std::string(5000, 'x')); };
    // A sound SQLite file without the table the store needs, so opening it succeeds and only a
    // look inside shows the damage.
    auto noTable = [](const fs::path& p) {
        fs::remove(p);
        sqlite3* db = nullptr;
        sqlite3_open(p.c_str(), &db);
        sqlite3_exec(db, "CREATE TABLE other(x)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    // Only the fourth page of 4096 bytes is overwritten. The header and the first page stay whole,
    // so the file still opens as a database with a `prefs` table.
    auto brokenPages = [](const fs::path& p) {
        fs::remove(p);
        sqlite3* db = nullptr;
        sqlite3_open(p.c_str(), &db);
        sqlite3_exec(db,
                     "CREATE TABLE prefs(key TEXT PRIMARY KEY, value);"
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                     "INSERT INTO prefs SELECT 'k' || i, printf('%.200c', 'v') FROM n;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(db);
        auto bytes = *Files::readBytes(p);
        // 300 rows of some 200 bytes make about 60 KB, well past the page that gets broken.
        ASSERT_GT(bytes.size(), 5 * 4096u);
        std::fill(bytes.begin() + 3 * 4096, bytes.begin() + 4 * 4096, 0x5a);
        Files::writeAtomic(p, bytes);
    };
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> damage;
    };
    for (const Case& c : {Case{"not a database", garbage}, Case{"no prefs table", noTable},
                          Case{"broken pages", brokenPages}}) {
        for (bool goodCopyUsable : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (goodCopyUsable ? ", good copy" : ", no usable good copy"));
            TempFolder t;
            {
                Store s(t.path);
                s.setInt("coins", 5);
            }
            { Store again(t.path); } // a good start writes the good copy
            ASSERT_TRUE(Files::exists(t.path / "save.db.good"));
            c.damage(t.path / "save.db");
            if (!goodCopyUsable) garbage(t.path / "save.db.good");
            // Taken before the store opens, to be compared with the file it sets aside.
            auto damagedBytes = *Files::readBytes(t.path / "save.db");

            std::vector<std::string> lines;
            auto hook = onLogLine([&](LogLevel, std::string_view l) { lines.emplace_back(l); });
            Store s(t.path);
            // One line for the whole recovery, whatever the damage and whether or not the good
            // copy helped.
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(
                lines[0].find(goodCopyUsable ? "starting from the last good copy" : "starting a new game"),
                std::string::npos)
                << lines[0];
            EXPECT_EQ(s.start(), goodCopyUsable ? Store::Start::fromGoodCopy : Store::Start::newAfterDamage);
            // 5 comes from the good copy; 0 is what a missing key gives when no default is passed.
            EXPECT_EQ(s.getInt("coins"), goodCopyUsable ? 5 : 0);
            auto aside = damagedFiles(t.path);
            ASSERT_EQ(aside.size(), 1u);
            ASSERT_TRUE(s.setAside());
            EXPECT_EQ(s.setAside()->filename(), aside[0]);
            EXPECT_EQ(*Files::readBytes(t.path / aside[0]), damagedBytes); // never written over
            // The recovered store must also save again, under the usual name.
            s.setInt("coins", 9);
            ASSERT_TRUE(s.commit());
            EXPECT_EQ(onDisk(t.path, "coins"), "9");
        }
    }
}

TEST(PlatformStore, FolderThatCannotBeWrittenPlaysOnFromMemoryAndSavesLater) {
    TempFolder t;
    {
        Store s(t.path);
        s.setInt("coins", 5);
    }
    // Root may write anywhere, so the child that plays gives up root first.
    inAChild([&] {
        if (geteuid() == 0) {
            // The files change owner while the child is still root; afterwards it could not do
            // this.
            for (auto& e : fs::recursive_directory_iterator(t.path))
                if (chown(e.path().c_str(), 65534, 65534) != 0) _exit(2);
            // The group goes before the user: once `setuid` has given up root, `setgid` would be
            // refused.
            if (chown(t.path.c_str(), 65534, 65534) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                _exit(3);
        }
        // Reading stays allowed, so the saved coins can be loaded, but no file can be created in
        // the folder.
        chmod(t.path.c_str(), 0555);
        {
            int warnings = 0;
            auto hook =
                onLogLine([&](LogLevel level, std::string_view) { warnings += level == LogLevel::warn; });
            Store s(t.path);
            if (s.getInt("coins") != 5) _exit(10);
            // Each commit fails, yet the value must stay in memory: coins go 6, 7, 8, and 8 is
            // expected after the loop.
            for (int frame = 0; frame < 3; ++frame) {
                s.setInt("coins", 6 + frame);
                if (s.commit()) _exit(11);
            }
            if (s.getInt("coins") != 8) _exit(12);
            if (warnings != 1) _exit(15); // once, not once a frame
            // The same store must save once the folder can be written, without being opened again.
            chmod(t.path.c_str(), 0755);
            if (!s.commit()) _exit(13);
        }
        // The first store is closed by now, so this one reads what really reached the disk.
        Store s(t.path);
        _exit(s.getInt("coins") == 8 ? 0 : 14);
    });
}

TEST(PlatformStore, FullDiskPlaysOnFromMemoryAndSavesWhenThereIsRoom) {
    TempFolder t;
    // A limit on file sizes stands in for a full disk, in a child so that the limit stays there.
    inAChild([&] {
        // Going over the limit sends this signal, which ends the process by default; ignored, the
        // write fails with an error the store can handle.
        signal(SIGXFSZ, SIG_IGN);
        {
            Store s(t.path);
            s.setInt("coins", 1);
            if (!s.commit()) _exit(10);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            rlimit tight = limit;
            // Only the soft limit is lowered. The hard one stays, which lets the child raise the
            // limit again below.
            tight.rlim_cur = 64 * 1024;
            setrlimit(RLIMIT_FSIZE, &tight);
            // 200 KB against a limit of 64 KB, so the commit cannot fit.
            const std::string letter(200 * 1024, 'x');
            s.setString("letter", letter);
            s.setInt("coins", 2);
            // The second call shows that a failed commit does not drop the changes or pass for
            // done.
            if (s.commit() || s.commit()) _exit(11);
            if (s.getString("letter") != letter || s.getInt("coins") != 2) _exit(12);
            setrlimit(RLIMIT_FSIZE, &limit);
            if (!s.commit()) _exit(13);
        }
        Store s(t.path);
        // Both keys were changed in the commit that failed, and both must arrive with the one that
        // succeeds.
        _exit(s.getString("letter").size() == 200 * 1024 && s.getInt("coins") == 2 ? 0 : 14);
    });
}

TEST(PlatformStore, KillAtAnyMomentKeepsEachFramesPairTogether) {
    TempFolder t;
    // The seed is traced so that a failing run's delays can be drawn again.
    std::random_device device;
    unsigned seed = device();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    // The kills fall anywhere from the start of the child to a while after its first commit; the
    // first round measures how long that start takes here (it is slower under the sanitizers).
    int window = 12000; // microseconds
    // The highest counter found so far; a later round may not find less.
    std::int64_t last = 0;
    for (int round = 0; round < 200; ++round) {
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        auto forked = std::chrono::steady_clock::now();
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        // The child never leaves this block: it counts and commits until it is killed.
        if (pid == 0) {
            close(started[0]);
            Store s(t.path);
            // Goes on from the saved number, so the counter grows over the rounds and does not
            // restart at 1.
            for (std::int64_t i = s.getInt("a");;) {
                ++i;
                s.setInt("a", i);
                s.setInt("b", i);
                s.commit();
                // One byte tells the parent that the first commit is done; -1 then stops any
                // further writes to the pipe.
                if (started[1] >= 0 && write(started[1], "c", 1) >= 0) started[1] = -1;
            }
        }
        // With the parent's copy closed, the `read` below ends if the child dies early; otherwise
        // it would wait for ever.
        close(started[1]);
        if (round == 0) {
            char c;
            ASSERT_EQ(read(started[0], &c, 1), 1);
            auto took = std::chrono::steady_clock::now() - forked;
            int micros = int(std::chrono::duration_cast<std::chrono::microseconds>(took).count());
            // Twice the measured start, kept between 12000 and 60000: a start of 4 ms gives 12000,
            // 20 ms gives 40000 and 50 ms gives 60000.
            window = std::clamp(2 * micros, window, 60000);
        } else {
            usleep(useconds_t(std::uniform_int_distribution<int>(0, window)(rng)));
        }
        // SIGKILL cannot be caught, so the child's store gets no chance to close or save.
        kill(pid, SIGKILL);
        // Waits until the child is really gone, so that it cannot still be writing when the folder
        // is opened here.
        waitpid(pid, nullptr, 0);
        close(started[0]);

        Store s(t.path);
        ASSERT_NE(s.start(), Store::Start::newAfterDamage) << "round " << round;
        ASSERT_NE(s.start(), Store::Start::fromGoodCopy) << "round " << round;
        // The two keys are set one after the other and joined only by the commit; different values
        // would mean that half a frame was saved.
        ASSERT_EQ(s.getInt("a"), s.getInt("b")) << "round " << round;
        ASSERT_GE(s.getInt("a"), last) << "round " << round;
        last = s.getInt("a");
    }
    EXPECT_GT(last, 50); // the writer got going, not only started
    EXPECT_TRUE(damagedFiles(t.path).empty());
}

TEST(PlatformStore, SecondCopyOnTheSameFolderIsTurnedAway) {
    TempFolder t;
    // Held by pointer so that the lock can be released in the middle of the test.
    auto first = std::make_unique<InstanceLock>(t.path);
    EXPECT_TRUE(first->held());
    {
        // Refused even though it is in the same process, so the lock belongs to the object and not
        // to the process.
        InstanceLock second(t.path);
        EXPECT_FALSE(second.held());
        EXPECT_TRUE(second.otherCopyRunning());
        EXPECT_NE(second.message().find(t.path.string()), std::string::npos);
    }
    first.reset();
    InstanceLock third(t.path);
    EXPECT_TRUE(third.held());
}

TEST(PlatformStore, TheFrameCommitsWhatItsUpdatesChangedAndReadsTheClockForTheNext) {
    TempFolder t;
    Store store(t.path);
    Clock clock;
    // `b` is copied from `a` just after `a` is set, so it relies on reads seeing changes not yet
    // committed. It never commits; that is left to `FrameServices`.
    struct Counter : engine::Component {
        Store* store = nullptr;
        void update() override {
            store->setInt("a", store->getInt("a") + 1);
            store->setInt("b", store->getInt("a"));
        }
    };
    engine::Engine e;
    e.add<FrameServices>(clock, nullptr, &store);
    e.world().addScene("S", [&](engine::Scene& s) { s.create("C").add<Counter>().store = &store; });
    e.world().loadNow("S");
    e.step(1.0f / 60);
    Ticks before = clock.nowUtc();
    // Real time passes here, so an unchanged clock shows that it is read once a frame and not on
    // each call.
    usleep(2000);
    EXPECT_EQ(clock.nowUtc(), before); // the same time until the frame ends
    e.step(1.0f / 60);
    EXPECT_GT(clock.nowUtc(), before);
    EXPECT_FALSE(store.unsaved());
    // Two steps, one update each, and both values are on disk without a call to `commit` in the
    // test.
    EXPECT_EQ(onDisk(t.path, "a"), "2");
    EXPECT_EQ(onDisk(t.path, "b"), "2");
}
