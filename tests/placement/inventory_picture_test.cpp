// The inventory's decode queue: a few pictures a frame while a list scrolls, nearest the view first,
// and every waiting picture decoded in the end; a list that was still lets its pictures through at once.
#include "placement/inventory_picture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using placement::DecodeQueue;

TEST(DecodeQueue, DecodesAFewAFrameNearestFirstUntilAllAreDone) {
    constexpr int perFrame = 3;
    DecodeQueue queue(perFrame, 2);
    int opened = 0;
    EXPECT_TRUE(queue.ask(&opened, 0, 1)); // the list was still: through at once

    // Cards scrolling in, asking in an order unrelated to their distance from the view.
    const std::vector<float> distance = {5, 0, 9, 2, 7, 1, 8, 3, 6, 4};
    std::vector<int> doneIn(distance.size(), 0);
    for (int frame = 2; frame < 12; ++frame)
        for (std::size_t i = distance.size(); i-- > 0;)
            if (!doneIn[i] && queue.ask(&distance[i], distance[i], static_cast<std::uint64_t>(frame)))
                doneIn[i] = frame;
    // The asks of frame 2 are ranked in frame 3: the three nearest then, the next three after...
    for (std::size_t i = 0; i < distance.size(); ++i)
        EXPECT_EQ(doneIn[i], 3 + static_cast<int>(distance[i]) / perFrame) << "distance " << distance[i];
}

TEST(DecodeQueue, LetsEveryAskThroughAfterQuietFrames) {
    struct Case {
        int gap;
        bool through;
    };
    for (const Case c : {Case{1, false}, Case{2, false}, Case{3, true}, Case{40, true}}) {
        DecodeQueue queue(1, 2);
        int first = 0, a = 0, b = 0;
        ASSERT_TRUE(queue.ask(&first, 0, 1));
        const auto frame = static_cast<std::uint64_t>(1 + c.gap);
        EXPECT_EQ(queue.ask(&a, 1, frame), c.through) << "gap " << c.gap;
        EXPECT_EQ(queue.ask(&b, 2, frame), c.through) << "gap " << c.gap;
    }
}

} // namespace
