// A run of colours over 0..1.
#include "engine/scene/color_gradient.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(EngineColorGradient, BlendsBetweenKeysAndHoldsTheEnds) {
    const Color red{1, 0, 0, 1}, blue{0, 0, 1, 1}, clearGreen{0, 1, 0, 0};
    ColorGradient g({{1, blue}, {0.25f, red}, {0.75f, clearGreen}}); // unsorted on purpose
    struct Case {
        float t;
        Color want;
    };
    for (auto [t, want] :
         {Case{-1, red}, Case{0, red}, Case{0.25f, red}, Case{0.5f, {0.5f, 0.5f, 0, 0.5f}},
          Case{0.75f, clearGreen}, Case{0.875f, {0, 0.5f, 0.5f, 0.5f}}, Case{1, blue}, Case{3, blue}}) {
        Color c = g.evaluate(t);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(c[i], want[i], 1e-6f) << "t " << t << " channel " << i;
    }
    EXPECT_EQ(ColorGradient().evaluate(0.5f), colors::white);
    EXPECT_EQ(ColorGradient(red, blue).evaluate(0.5f), (Color{0.5f, 0, 0.5f, 1}));
}
