// Batching: runs of one texture and clip merge; anything else starts a new batch.
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;

namespace {

// Fills draw lists by hand and checks the batches, indices and size levels that come out, without
// drawing anything. Textures therefore need no pixels, just an identity, a size and a number of
// levels. The order of calls matters, because geometry can join only the batch just before it.
// These uvs spread the whole texture over a quad, so the quad's side against the texture's decides
// the level.
const Vec2 unitUvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

// At the default side of 10 a 64 pixel texture is shrunk 6.4 times and takes its smallest level,
// so such squares never split over the level. A side of 0 gives a quad with no area.
void square(DrawList& list, const TexturePtr& t, float x, float y, float side = 10) {
    const Vec2 c[4] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    list.quad(t, c, unitUvs, colors::white);
}

TexturePtr fakeTexture(int side = 64) {
    auto t = std::make_shared<Texture>();
    t->width = t->height = side;
    // Levels run from 0 to 2: full, half and quarter size.
    t->levels = 3;
    return t;
}

} // namespace

TEST(EngineDrawList, BatchesMergeOnlyWhileTextureAndClipStayTheSame) {
    TexturePtr a = fakeTexture(), b = fakeTexture();
    struct Case {
        const char* what;
        std::function<void(DrawList&)> fill;
        int batches;
    };
    const ClipRect box{0, 0, 50, 50};
    std::vector<Case> cases = {
        {"same texture", [&](DrawList& l) { square(l, a, 0, 0), square(l, a, 20, 0), square(l, a, 40, 0); },
         1},
        {"flat colour runs",
         [&](DrawList& l) {
             // A filled rectangle and a quad with a null texture are both flat colour, so they
             // share a batch.
             l.fillRect({0, 0, 5, 5}, colors::black), square(l, nullptr, 9, 9);
         },
         1},
        {"texture in between",
         [&](DrawList& l) { square(l, a, 0, 0), square(l, b, 0, 0), square(l, a, 0, 0); }, 3},
        {"clip splits", [&](DrawList& l) { square(l, a, 0, 0), l.pushClip(box), square(l, a, 0, 0); }, 2},
        {"equal clips merge",
         [&](DrawList& l) {
             // Clips are compared by their rectangle, so popping one and pushing an equal one does
             // not end the batch.
             l.pushClip(box), square(l, a, 0, 0), l.popClip(), l.pushClip(box), square(l, a, 5, 5),
                 l.popClip();
         },
         1},
        {"flat and empty-clipped geometry is dropped",
         [&](DrawList& l) {
             // The first square of b has no area, and the second falls in a clip left empty by two
             // rectangles that do not meet. Neither may start a batch, or the last square of a
             // could not join the first.
             square(l, a, 0, 0), square(l, b, 0, 0, 0), l.pushClip({0, 0, 10, 10}),
                 l.pushClip({20, 20, 5, 5}), square(l, b, 0, 0), l.popClip(), l.popClip(),
                 square(l, a, 30, 0);
         },
         1},
        {"size level splits", [&](DrawList& l) { square(l, a, 0, 0, 64), square(l, a, 0, 0, 8); }, 2},
    };
    for (auto& c : cases) {
        DrawList list;
        c.fill(list);
        EXPECT_EQ(static_cast<int>(list.batches().size()), c.batches) << c.what;
        int indices = 0;
        // The batches together must cover the whole index list, with no index left out or counted
        // twice.
        for (auto& batch : list.batches()) indices += batch.indexCount;
        EXPECT_EQ(indices, static_cast<int>(list.indices().size())) << c.what;
    }
}

TEST(EngineDrawList, MergedTrianglesKeepTheirOwnVertices) {
    DrawList list;
    TexturePtr a = fakeTexture();
    square(list, a, 0, 0);
    // The triangle shows the texture at the same scale as the square, so it gets the same level
    // and can merge.
    const Vertex tri[3] = {
        {{0, 0}, colors::white, {0, 0}}, {{10, 0}, colors::white, {1, 0}}, {{0, 10}, colors::white, {0, 1}}};
    // Reversed to make the shift visible: the square holds vertices 0 to 3, so 2, 1, 0 become 6,
    // 5, 4.
    const int idx[3] = {2, 1, 0};
    list.triangles(a, tri, idx);
    ASSERT_EQ(list.batches().size(), 1u);
    EXPECT_EQ(list.batches()[0].vertexCount, 7);
    EXPECT_EQ(std::vector<int>(list.indices().begin() + 6, list.indices().end()),
              (std::vector<int>{6, 5, 4}));

    // Indices outside the given vertices draw nothing rather than reading past them.
    const int bad[3] = {0, 1, 3};
    list.triangles(a, tri, bad);
    // Two triangles of the square and one from the good call; the bad call adds none.
    EXPECT_EQ(list.triangleCount(), 3);
}

TEST(EngineDrawList, SmallDrawingPicksASmallerLevel) {
    TexturePtr t = fakeTexture(256);
    struct Case {
        float side;
        // The level changes as the shrink passes 2 and 4: 256/129 is just under 2 and stays at 0,
        // 256/127 is just over and gives 1. At side 4 the shrink is 64, but level 2 is the last
        // there is.
        int level;
    } cases[] = {{256, 0}, {129, 0}, {127, 1}, {65, 1}, {63, 2}, {4, 2}};
    for (auto c : cases) {
        DrawList list;
        square(list, t, 0, 0, c.side);
        ASSERT_EQ(list.batches().size(), 1u);
        EXPECT_EQ(list.batches()[0].level, c.level) << c.side;
    }
    // A texture with no smaller sizes always draws from its own.
    t->levels = 1;
    DrawList list;
    square(list, t, 0, 0, 4);
    EXPECT_EQ(list.batches()[0].level, 0);
}
