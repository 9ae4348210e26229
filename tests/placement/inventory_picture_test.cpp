// The inventory's pictures: a list that was still shows a waiting picture at once, one that scrolls
// lets it wait for the worker.
#include "placement/inventory_picture.h"

#include <gtest/gtest.h>

namespace {

using placement::QuietList;

TEST(QuietList, ShowsAtOnceOnlyAfterQuietFrames) {
    struct Case {
        int gap; ///< frames from the last wait
        bool atOnce;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{40, true}}) {
        QuietList list(2);
        ASSERT_TRUE(list.showAtOnce(1)) << "the first wait of all";
        EXPECT_TRUE(list.showAtOnce(1)) << "every wait of that frame";
        const auto frame = static_cast<std::uint64_t>(1 + c.gap);
        EXPECT_EQ(list.showAtOnce(frame), c.atOnce) << "gap " << c.gap;
        EXPECT_EQ(list.showAtOnce(frame), c.atOnce) << "gap " << c.gap << ", a second wait";
    }
}

TEST(QuietList, AListThatKeepsWaitingKeepsScrolling) {
    QuietList list(2);
    ASSERT_TRUE(list.showAtOnce(1));
    for (std::uint64_t frame = 2; frame < 20; frame += 2) EXPECT_FALSE(list.showAtOnce(frame)) << frame;
}

} // namespace
