// The software path: what a known frame looks like pixel by pixel, and clean picture edges.
#include "engine/render/device.h"
#include "engine/render/image_ops.h"
#include "engine/render/screen.h"

#include <SDL.h>
#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;

namespace {

struct Rgba {
    int r, g, b, a;
};
Rgba rgba(std::uint32_t p) {
    return {static_cast<int>(p & 0xff), static_cast<int>((p >> 8) & 0xff), static_cast<int>((p >> 16) & 0xff),
            static_cast<int>(p >> 24)};
}

void rect(DrawList& list, const TexturePtr& t, float x0, float y0, float x1, float y1,
          Color c = colors::white) {
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    const Vec2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.quad(t, corners, uvs, c);
}

} // namespace

TEST(EngineDevice, HeadlessCaptureShowsTheLastFrame) {
    Device device(32, 16);
    EXPECT_TRUE(device.headless());
    EXPECT_EQ(screen().width, 32);
    EXPECT_EQ(screen().height, 16);

    DrawList list;
    list.setBackground(colors::white);
    rect(list, createTexture(Image::filled(4, 4, toPixel({1, 0, 0, 1})), "red"), 2, 2, 10, 10);
    list.fillRect({16, 0, 8, 16}, {0, 0, 1, 0.5f});
    list.pushClip({24, 0, 4, 16});
    list.fillRect({0, 0, 32, 16}, colors::black); // only x 24..27 shows
    list.popClip();
    device.submit(list);

    Image im = device.capture();
    ASSERT_EQ(im.width, 32);
    ASSERT_EQ(im.height, 16);
    struct Case {
        int x, y;
        Rgba want;
    } cases[] = {
        {5, 5, {255, 0, 0, 255}},      {0, 0, {255, 255, 255, 255}}, {12, 12, {255, 255, 255, 255}},
        {20, 8, {127, 127, 255, 255}}, {25, 8, {0, 0, 0, 255}},      {29, 8, {255, 255, 255, 255}},
    };
    for (auto c : cases) {
        Rgba got = rgba(im.at(c.x, c.y));
        EXPECT_NEAR(got.r, c.want.r, 2) << c.x << "," << c.y;
        EXPECT_NEAR(got.g, c.want.g, 2) << c.x << "," << c.y;
        EXPECT_NEAR(got.b, c.want.b, 2) << c.x << "," << c.y;
    }

    // The same frame drawn again at a new size follows it.
    device.resize(8, 8);
    EXPECT_EQ(device.capture().width, 8);
}

TEST(EngineDevice, HalfTransparentEdgeHasNoDarkFringe) {
    // Red on the left, transparent black on the right: made into a texture, the clear side takes the
    // red, so the filtered edge fades to white without going darker.
    Image art = Image::filled(8, 8, 0);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 4; ++x) art.set(x, y, toPixel({1, 0, 0, 1}));
    TexturePtr t = createTexture(art, "edge");

    DrawList list;
    list.fillRect({0, 0, 64, 64}, colors::white);
    rect(list, t, 0, 0, 64, 64); // magnified eight times
    rect(list, t, 0, 0, 6, 6);   // much smaller: drawn from a smaller level
    Image im = rasterise(list, 64, 64);

    bool sawPartial = false;
    for (int x = 20; x < 44; ++x) {
        Rgba p = rgba(im.at(x, 32));
        EXPECT_GE(p.r, 250) << "darkened at x " << x;
        EXPECT_NEAR(p.g, p.b, 2) << x;
        if (p.g > 20 && p.g < 235) sawPartial = true;
    }
    EXPECT_TRUE(sawPartial) << "the edge should be filtered";
    for (int x = 0; x < 6; ++x) EXPECT_GE(rgba(im.at(x, 3)).r, 250) << "small copy, x " << x;
}

TEST(EngineDevice, PicturesSaveAndLoadUnchanged) {
    Image im = Image::filled(3, 2, toPixel({0.2f, 0.4f, 0.6f, 1}));
    im.set(2, 1, toPixel({1, 0, 0, 0.5f}));
    std::string path = testing::TempDir() + "/saved.png";
    ASSERT_TRUE(Device::savePng(im, path));
    auto back = loadImage(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, im.pixels);
    EXPECT_FALSE(loadImage(testing::TempDir() + "/nothing-here.png"));
}

TEST(EngineImageOps, ClearPixelsTakeTheNearestColourAndHalvingWeighsByCoverage) {
    const std::uint32_t red = toPixel({1, 0, 0, 1}), green = toPixel({0, 1, 0, 1});
    Image row = Image::filled(5, 1, 0);
    row.set(0, 0, red);
    row.set(4, 0, green);
    bleedTransparent(row);
    EXPECT_EQ(row.at(1, 0), red & 0x00ffffffu);
    EXPECT_EQ(row.at(3, 0), green & 0x00ffffffu);
    EXPECT_EQ(row.at(0, 0), red);
    // A clear pixel of another colour beside a single covered colour still takes that colour.
    Image text = Image::filled(3, 1, red & 0x00ffffffu);
    text.set(1, 0, green);
    bleedTransparent(text);
    EXPECT_EQ(text.at(0, 0), green & 0x00ffffffu);
    EXPECT_EQ(text.at(2, 0), green & 0x00ffffffu);

    // An opaque red beside a clear blue halves to red at half coverage, not purple.
    Image pair = Image::filled(2, 2, toPixel({0, 0, 1, 0}));
    pair.set(0, 0, red);
    pair.set(0, 1, red);
    Image half = halfSize(pair);
    ASSERT_EQ(half.width, 1);
    Rgba p = rgba(half.at(0, 0));
    EXPECT_EQ(p.r, 255);
    EXPECT_EQ(p.b, 0);
    EXPECT_NEAR(p.a, 128, 1);
    // Odd sizes round up.
    EXPECT_EQ(halfSize(Image::filled(5, 3)).width, 3);
    EXPECT_EQ(halfSize(Image::filled(5, 3)).height, 2);
}

TEST(EngineDevice, DrawsOnAWindowAndOutlivesItsTextures) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("device", 0, 0, 64, 32, SDL_WINDOW_HIDDEN);
    if (!window) GTEST_SKIP() << SDL_GetError();
    TexturePtr red = createTexture(Image::filled(4, 4, toPixel({1, 0, 0, 1})), "red");
    DrawList list;
    list.setBackground(colors::white);
    rect(list, red, 0, 0, 16, 16);
    for (int round = 0; round < 2; ++round) {
        // A second device on the same window uploads the texture again: nothing is left of the first.
        Device device(window, false);
        EXPECT_FALSE(device.headless());
        EXPECT_EQ(device.width(), 64);
        EXPECT_EQ(screen().width, 64);
        device.submit(list);
        device.submit(list);
        Image im = device.capture();
        EXPECT_EQ(im.at(8, 8) & 0xffffffu, 0x0000ffu) << device.rendererName();
        EXPECT_EQ(im.at(40, 8) & 0xffffffu, 0xffffffu);
    }
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
