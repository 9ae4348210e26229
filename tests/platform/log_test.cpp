// Log lines reach their watchers and game.log, and secrets never reach either.
#include "platform/files.h"
#include "platform/log.h"
#include "temp_folder.h"

#include <gtest/gtest.h>

#include <tuple>

using namespace platform;

// The hook and the file are checked apart, because they differ: the hook hears lines only while it
// exists, the file receives the later one too.
TEST(PlatformLog, LinesReachHooksAndTheLogFileWithTheirTag) {
    TempFolder t;
    initLog(t.path);
    std::vector<std::pair<LogLevel, std::string>> seen;
    {
        // The returned handle keeps the hook alive, so the end of this block removes it. The text
        // arrives as a view and is copied into a string to outlast the call.
        auto hook = onLogLine([&](LogLevel l, std::string_view text) { seen.emplace_back(l, text); });
        Log("Garden").info("{} sprouts", 3);
        Log("Garden").debug("watered");
        // A line sent straight to spdlog is heard as well, without a tag because no Log added one.
        spdlog::error("from the engine");
    }
    Log("Garden").warn("after the hook is gone");
    EXPECT_EQ(seen, (std::vector<std::pair<LogLevel, std::string>>{{LogLevel::info, "[Garden] 3 sprouts"},
                                                                   {LogLevel::debug, "[Garden] watered"},
                                                                   {LogLevel::error, "from the engine"}}));
    // Lines may still be buffered, so they are flushed before the file is read.
    spdlog::default_logger()->flush();
    auto text = Files::readText(t.path / "game.log");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("[Garden] 3 sprouts"), std::string::npos);
    EXPECT_NE(text->find("[Garden] after the hook is gone"), std::string::npos);
}

TEST(PlatformLog, RedactHidesSecretsAndKeepsTheRest) {
    struct Case {
        const char* in;
        const char* out;
    };
    // A secret is known by its key, whatever its spelling (refresh_token, apiKey), or by the word
    // Bearer. Only the value is replaced, up to the next "&", quote or space, so "user=tavi" after
    // the password survives. The word password in a sentence, with no value attached to it,
    // changes nothing.
    for (auto [in, out] : {
             Case{"login password=hunter2&user=tavi", "login password=***&user=tavi"},
             Case{R"({"user":"tavi","refresh_token":"abc.def","coins":5})",
                  R"({"user":"tavi","refresh_token":"***","coins":5})"},
             Case{"Authorization: Bearer eyJhbGci.x.y", "Authorization: Bearer ***"},
             Case{"GET /gift?id=7&apiKey=Z9 done", "GET /gift?id=7&apiKey=*** done"},
             Case{"the password is secret", "the password is secret"},
             Case{"nothing to hide", "nothing to hide"},
         }) {
        EXPECT_EQ(redact(in), out) << in;
    }
}

TEST(PlatformLog, UncaughtErrorsReachMessageWatchersAsExceptionsWithTheirOrigin) {
    std::vector<std::tuple<LogLevel, std::string, bool, std::string>> messages;
    std::vector<std::pair<LogLevel, std::string>> lines;
    // Both kinds of watcher listen at the same time. This one gets the whole message, including
    // the exception flag and the trace, the other only level and text.
    auto watch = onLogMessage(
        [&](const LogMessage& m) { messages.emplace_back(m.level, m.text, m.exception, m.trace); });
    auto plain = onLogLine([&](LogLevel l, std::string_view text) { lines.emplace_back(l, text); });
    // The second argument is the origin. It arrives as the message's trace, while the text stays
    // as given.
    logException("update of Scene/Pond: no frog", "update of Scene/Pond");
    Log("Pond").warn("ripples");
    using M = std::tuple<LogLevel, std::string, bool, std::string>;
    // The ordinary warning is the contrast: no exception flag, an empty trace, and its tag already
    // part of the text.
    EXPECT_EQ(messages, (std::vector<M>{
                            {LogLevel::error, "update of Scene/Pond: no frog", true, "update of Scene/Pond"},
                            {LogLevel::warn, "[Pond] ripples", false, ""}}));
    EXPECT_EQ(lines,
              (std::vector<std::pair<LogLevel, std::string>>{
                  {LogLevel::error, "update of Scene/Pond: no frog"}, {LogLevel::warn, "[Pond] ripples"}}));
}
