// An error that nobody catches is logged as an exception from the callback that it ended.
#include "engine/engine.h"
#include "platform/log.h"

#include "support/frames.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {
struct Thrower : engine::Component {
    void update() override { throw std::runtime_error("no lily pad"); }
};
} // namespace

TEST(EngineErrorLog, UncaughtErrorsAreLoggedAsExceptionsFromTheirCallback) {
    testing_support::Frames f("Pond");
    std::vector<std::pair<bool, platform::LogLevel>> seen; // exception, level
    std::vector<std::string> texts, traces;
    auto hook = platform::onLogMessage([&](const platform::LogMessage& m) {
        seen.emplace_back(m.exception, m.level);
        texts.emplace_back(m.text);
        traces.emplace_back(m.trace);
    });
    f.w.create("Frog").add<Thrower>();
    f.run();
    engine::reportMissing("picture", "pond/lily");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].first);
    EXPECT_EQ(texts[0], "update of Frog: no lily pad");
    EXPECT_EQ(traces[0], "update of Frog");
    EXPECT_FALSE(seen[1].first) << "a missing picture is an error, not an exception";
    EXPECT_EQ(seen[1].second, platform::LogLevel::error);
    EXPECT_EQ(f.w.errors().entries, (std::vector<std::string>{texts[0], texts[1]}));
}
