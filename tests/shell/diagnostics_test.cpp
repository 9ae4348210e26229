// The developer's on-device aids: the log console, counts, stored progress, searches and parsing.
#include "shell/android_thread_counter.h"
#include "shell/download_progress.h"
#include "shell/get_logs.h"
#include "shell/integer_named_file_finder.h"
#include "shell/my_log.h"
#include "shell/parse_vk_don.h"
#include "shell/storage_check.h"

#include "engine/scene/world.h"
#include "platform/log.h"
#include "platform/store.h"
#include "shell_fixture.h"
#include "support/frames.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using namespace engine;

namespace {
// These tests drive the diagnostic components in a small world, or in a full host where a store or
// a shown scene is needed, and compare the exact text they produce. Thrower fails in its start,
// which gives the console an exception to report beside ordinary log lines. The console tests
// depend on order: MyLog::myLog is static and shared by all consoles, so it is cleared first, and
// each later count builds on the lines gathered before it.
struct Thrower : Component {
    void start() override { throw std::runtime_error("the pond is dry"); }
};
} // namespace

TEST(ShellDiagnostics, ConsoleGathersTypedLinesWhileEnabled) {
    testing_support::Frames f("Pond");
    MyLog::myLog.clear();
    auto& console = f.w.create("Console").add<MyLog>();
    f.run();
    platform::Log("Pond").warn("ripples");
    f.w.create("Frog").add<Thrower>();
    f.run();
    // An exception takes two entries, the typed message and then a line saying where it was
    // thrown. With the four start lines and the warning that makes seven.
    EXPECT_EQ(console.myLogQueue,
              (std::deque<std::string>{
                  "\n [Log] : [Console] Log1", "\n [Log] : [Console] Log2", "\n [Log] : [Console] Log3",
                  "\n [Log] : [Console] Log4", "\n [Warning] : [Pond] ripples",
                  "\n [Exception] : start of Frog: the pond is dry", "\nstart of Frog"}));
    std::string joined;
    for (auto& e : console.myLogQueue) joined += e;
    EXPECT_EQ(MyLog::myLog, joined);
    console.HandleLog("lost", "", MyLog::LogType::Error);
    EXPECT_EQ(console.myLogQueue.back(), "\n [Error] : lost");

    // Disabled, it hears nothing; enabled again, it goes on from where it was.
    console.setEnabled(false);
    platform::Log("Pond").info("unheard");
    console.setEnabled(true);
    platform::Log("Pond").info("heard");
    // Seven entries, plus the error handed in directly, plus "heard" make nine; "unheard" would
    // have made ten.
    EXPECT_EQ(console.myLogQueue.size(), 9u);
    EXPECT_EQ(console.myLogQueue.back(), "\n [Log] : [Pond] heard");

    // It keeps the latest lines only.
    for (int i = 0; i < 600; ++i) console.HandleLog(std::to_string(i), "", MyLog::LogType::Log);
    // The numbers 0 to 599 push out everything older. With "100" at the front and 599 at the back,
    // 500 lines remain.
    EXPECT_EQ(console.myLogQueue.size(), MyLog::capacity);
    EXPECT_EQ(console.myLogQueue.front(), "\n [Log] : 100");
    // rfind with position 0 tests for a prefix, so the joined text must have lost its oldest lines
    // together with the queue.
    EXPECT_EQ(MyLog::myLog.rfind("\n [Log] : 100", 0), 0u);

    // A copy of the console starts with no lines of its own and listens by itself.
    auto& copy = f.w.instantiate(console.object(), nullptr).get<MyLog>();
    // Running the copy's start logs its four lines. The first console hears them too, which is why
    // its last entry is also Log4 below, while its size stays at the capacity.
    f.run();
    EXPECT_EQ(copy.myLogQueue,
              (std::deque<std::string>{"\n [Log] : [Console] Log1", "\n [Log] : [Console] Log2",
                                       "\n [Log] : [Console] Log3", "\n [Log] : [Console] Log4"}));
    copy.object().destroy();
    f.run();
    EXPECT_EQ(console.myLogQueue.size(), MyLog::capacity);
    EXPECT_EQ(console.myLogQueue.back(), "\n [Log] : [Console] Log4");

    // A snapshot for a text, taken when it starts.
    auto& o = f.w.create("Shown");
    // The object stays inactive while it is put together, so GetLogs already has its label when it
    // starts.
    o.setActive(false);
    auto& label = o.add<ui::Label>();
    o.add<GetLogs>().text = label;
    o.setActive(true);
    f.run();
    EXPECT_EQ(label.text, MyLog::myLog);
    // This changes the shared text but not the label, which shows that GetLogs does not follow the
    // log after its start.
    console.HandleLog("later", "", MyLog::LogType::Log);
    f.run();
    EXPECT_NE(label.text, MyLog::myLog);
}

TEST(ShellDiagnostics, SearchIsDepthFirstAndSkipsTheRoot) {
    testing_support::Frames f;
    auto& root = f.w.create("Target");
    auto& first = root.addChild("First");
    auto& deep = first.addChild("Inner").addChild("Target");
    root.addChild("Target");
    // Two descendants match. The one under First and Inner wins over the direct child because
    // First's whole branch is searched before the next sibling; a search level by level would
    // return the other.
    EXPECT_EQ(IntegerNamedFileFinder::FindChildByNameRecursive(root, "Target"), &deep);
    EXPECT_EQ(IntegerNamedFileFinder::FindChildByNameRecursive(root, "Inner"), deep.parent());
    EXPECT_EQ(IntegerNamedFileFinder::FindChildByNameRecursive(deep, "Target"), nullptr);
    EXPECT_EQ(IntegerNamedFileFinder::FindChildByNameRecursive(root, "Nowhere"), nullptr);
}

TEST(ShellDiagnostics, DownloadProgressIsStoredOnDisk) {
    shell::testing::ShellHost h;
    EXPECT_EQ(DownloadProgress::LoadProgress(), (std::pair<std::string, float>{"", 0}));
    DownloadProgress::SaveProgress("pond-pack", 0.75f);
    EXPECT_FALSE(h.host->store().unsaved());
    EXPECT_EQ(DownloadProgress::LoadProgress(), (std::pair<std::string, float>{"pond-pack", 0.75f}));
    // A second store opened on the same folder has only the files to read from, so finding the
    // values there shows that SaveProgress wrote them out.
    platform::Store reopened(h.root / "home");
    EXPECT_EQ(reopened.getString("CurrentAsset"), "pond-pack");
    EXPECT_EQ(reopened.getFloat("DownloadProgress"), 0.75f);
}

TEST(ShellDiagnostics, StorageAndThreadCounts) {
    shell::testing::ShellHost h;
    EXPECT_TRUE(StorageCheck::IsEnoughStorage(0));
    EXPECT_TRUE(StorageCheck::IsEnoughStorage(1));
    // No volume can have this much free, so the refusal does not depend on the machine that runs
    // the test.
    EXPECT_FALSE(StorageCheck::IsEnoughStorage(std::numeric_limits<std::int64_t>::max()));

    int threads = AndroidThreadCounter::GetThreadCount();
    EXPECT_GE(threads, 1);
    std::vector<std::string> lines;
    // The hook goes in before the scene is shown, because the counter logs its line while the
    // scene starts.
    auto hook = platform::onLogLine([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
    h.show([](Scene& s) {
        auto& o = s.create("Counter");
        auto& label = o.add<ui::Label>();
        o.add<AndroidThreadCounter>().threadCountText = label;
    });
    auto& label = h.host->world().find("Counter")->get<ui::Label>();
    EXPECT_EQ(label.text.rfind("Number of threads: ", 0), 0u);
    // The label's prefix is 19 characters long, so the number starts at index 19; stoi throws if
    // no digits follow.
    EXPECT_GE(std::stoi(label.text.substr(19)), 1);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].rfind("[Diagnostics] Number of threads in current process: ", 0), 0u);
}

TEST(ShellDiagnostics, SupportersNamesComeFromThePicturesTexts) {
    testing_support::Frames f;
    auto& o = f.w.create("Thanks");
    o.setActive(false);
    auto& parse = o.add<ParseVkDon>();
    parse.str = R"(<div><img src="a.png" alt="Mira Reed" class="x"><img alt="Olek"/><p>end</p></div>)";
    o.setActive(true);
    f.run();
    // Each name is followed by a comma and a new heart, so a heart is left over at the end. The
    // place of alt among the attributes makes no difference, and the paragraph's text adds
    // nothing.
    EXPECT_EQ(parse.res, "♡Mira Reed,♡Olek,♡");

    // A text without its closing quote ends the parse, keeping what came before.
    parse.res = "♡";
    // The result was put back to a single heart first, so the names of the earlier parse can't
    // show up in the expected text.
    parse.str = R"(<img alt="Tavi"><img alt="broken>)";
    EXPECT_THROW(parse.Parse(), std::invalid_argument);
    EXPECT_EQ(parse.res, "♡Tavi,♡");
}
