// Folders found from anywhere, writes that leave no half-written file, and names from outside kept
// inside their folder.
#include "platform/files.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

// A name must be one plain path component. The good ones come close to the rules without breaking
// them: dots that are not a whole "..", a quote and spaces, letters outside ASCII.
TEST(PlatformFiles, SafeJoinKeepsOutsideNamesInsideTheirFolder) {
    const fs::path folder = "/data/photos";
    for (const char* good : {"photo.png", "..png", "a..b", "Tavi's room 2.png", "ünï.png"}) {
        SCOPED_TRACE(good);
        auto p = Files::safeJoin(folder, good);
        ASSERT_TRUE(p);
        // Parent and file name together show that the name was neither altered nor able to move
        // the result.
        EXPECT_EQ(p->parent_path(), folder);
        EXPECT_EQ(p->filename(), good);
    }
    // An absolute name matters because joining it with the path operator would discard the folder
    // altogether. The backslash and the control characters are refused although Linux allows them
    // in names.
    for (const char* bad : {"", ".", "..", "../x.png", "a/b.png", "/etc/passwd", "a\\b", "x\n.png", "x\t"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(Files::safeJoin(folder, bad));
    }
}

TEST(PlatformFiles, WriteAtomicReplacesWholeAndLeavesNoTemporaryFile) {
    TempFolder t;
    fs::path p = t.path / "deep" / "er" / "note.txt";
    // Neither "deep" nor "er" exists yet, so the write has to create them.
    ASSERT_TRUE(Files::writeAtomic(p, "first"));
    ASSERT_TRUE(Files::writeAtomic(p, "second, longer"));
    EXPECT_EQ(Files::readText(p), "second, longer");
    // The whole folder is compared, so a leftover temporary file of any name would fail this.
    EXPECT_EQ(Files::list(p.parent_path()), std::vector<std::string>{"note.txt"});

    // A folder that is a file: the write fails and nothing is left behind.
    ASSERT_TRUE(Files::writeAtomic(t.path / "plain", "x"));
    EXPECT_FALSE(Files::writeAtomic(t.path / "plain" / "inside.txt", "y"));
    EXPECT_EQ(Files::list(t.path), (std::vector<std::string>{"deep", "plain"}));
    EXPECT_FALSE(Files::readText(t.path / "missing"));
    EXPECT_TRUE(Files::remove(t.path / "plain"));
    EXPECT_FALSE(Files::exists(t.path / "plain"));
}

TEST(PlatformFiles, FoldersAreFoundFromAnyWorkingDirectoryAndCanBeOverridden) {
    fs::path here = fs::current_path();
    // From the root, a lookup relative to the working directory would no longer find the program's
    // folder.
    ASSERT_EQ(chdir("/"), 0);
    // Both sides are made canonical so that symbolic links in the path do not count as a
    // difference.
    EXPECT_EQ(fs::canonical(Files::programFolder()), fs::canonical(FT_BUILD_DIR));
    EXPECT_EQ(Files::dataFolder(), Files::programFolder() / "data");
    fs::current_path(here);

    const char* oldHome = std::getenv("HOME");
    const char* oldXdg = std::getenv("XDG_DATA_HOME");
    // The values are copied because setenv may invalidate what getenv returned. Afterwards the old
    // pointers are only compared with null.
    std::string home = oldHome ? oldHome : "", xdg = oldXdg ? oldXdg : "";
    setenv("HOME", "/home/tavi", 1);
    setenv("XDG_DATA_HOME", "/xdg", 1);
    EXPECT_EQ(Files::persistentFolder(), "/xdg/fernwick-tavi");
    setenv("XDG_DATA_HOME", "relative", 1); // only absolute ones count
    EXPECT_EQ(Files::persistentFolder(), "/home/tavi/.local/share/fernwick-tavi");
    unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(Files::persistentFolder(), "/home/tavi/.local/share/fernwick-tavi");
    // The override wins although HOME still names another place.
    Files::setPersistentFolder("/elsewhere");
    Files::setDataFolder("/data");
    EXPECT_EQ(Files::persistentFolder(), "/elsewhere");
    EXPECT_EQ(Files::dataFolder(), "/data");
    // The overrides belong to the whole process, so they are emptied again for the tests that
    // follow.
    Files::setPersistentFolder({});
    Files::setDataFolder({});
    // A variable that was not set before has to be unset again, since an empty one is not the same
    // thing.
    oldHome ? setenv("HOME", home.c_str(), 1) : unsetenv("HOME");
    oldXdg ? setenv("XDG_DATA_HOME", xdg.c_str(), 1) : unsetenv("XDG_DATA_HOME");
}
