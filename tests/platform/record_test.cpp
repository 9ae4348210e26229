// Records declared once travel to JSON and back; bad text gives nothing and a log line.
#include "platform/log.h"
#include "platform/record.h"

#include <gtest/gtest.h>

namespace {

// The initialisers are the values a field keeps when the JSON leaves it out: `coins` 3 and
// `weight` 0.5.
struct Gift {
    std::string id;
    int coins = 3;
    double weight = 0.5;
    std::vector<std::string> items;
};
FT_RECORD(Gift, id, coins, weight, items)

struct Parcel {
    Gift gift;
    bool opened = false;
};
FT_RECORD(Parcel, gift, opened)

} // namespace

TEST(PlatformRecord, RecordsGoToJsonAndBackWithDefaultsForMissingFields) {
    // Each value differs from its field's default, so a field lost on the way cannot pass
    // unnoticed.
    Parcel p{{"sunflower", 12, 0.25, {"seed", "pot"}}, true};
    auto back = platform::fromJson<Parcel>(platform::toJson(p));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->gift.id, "sunflower");
    EXPECT_EQ(back->gift.coins, 12);
    EXPECT_EQ(back->gift.weight, 0.25);
    EXPECT_EQ(back->gift.items, (std::vector<std::string>{"seed", "pot"}));
    EXPECT_TRUE(back->opened);

    // A field the record does not know, "extra", is passed over and does not make the text bad.
    auto partial = platform::fromJson<Gift>(R"({"id":"moss","extra":1})");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->id, "moss");
    EXPECT_EQ(partial->coins, 3);
    EXPECT_EQ(partial->weight, 0.5);
}

TEST(PlatformRecord, BadTextGivesNothingAndOneLogLine) {
    std::vector<std::string> lines;
    auto hook = platform::onLogLine([&](platform::LogLevel, std::string_view t) { lines.emplace_back(t); });
    // Runs from no JSON at all, through the wrong kind at the top, to a wrong type in a field, in
    // the nested record and inside its list.
    for (const char* bad : {"", "{", "[1,2]", "42", R"({"opened":"yes"})", R"({"gift":[1]})",
                            R"({"gift":{"coins":"many"}})", R"({"gift":{"items":[1]}})"}) {
        SCOPED_TRACE(bad);
        lines.clear();
        EXPECT_FALSE(platform::fromJson<Parcel>(bad, "parcel"));
        ASSERT_EQ(lines.size(), 1u);
        // `rfind` from position 0 tests for a prefix; "parcel" is the name handed to `fromJson`
        // above.
        EXPECT_EQ(lines[0].rfind("[Json] unreadable parcel", 0), 0u) << lines[0];
    }
}
