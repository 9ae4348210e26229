// World text: drawn at its laid-out size, laid out once rather than every frame.
#include "engine/render/renderer.h"
#include "engine/render/text_mesh.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;

TEST(EngineTextMesh, DrawsItsBlockAtItsSizeAndLaysOutOnlyOnChange) {
    text::setFontFolder(FT_BUILD_DIR "/data/fonts");
    Engine engine;
    auto& renderer = engine.add<Renderer>();
    screen().width = 1600;
    screen().height = 800; // 80 pixels to a unit
    auto& cam = engine.world().create("Camera");
    cam.localPosition = {0, 0, -100};
    cam.add<Camera>();
    auto& label = engine.world().create("Label").add<TextMesh>("Welcome home");
    label.pivot = {0, 0};
    auto frame = [&] {
        engine.step(1.0f / 60);
        engine.draw();
        const auto& list = renderer.lastDrawList();
        EXPECT_EQ(list.batches().size(), 1u);
        return list.batches().empty() ? nullptr : list.batches()[0].texture;
    };

    TexturePtr first = frame();
    ASSERT_TRUE(first);
    EXPECT_EQ(frame(), first) << "the same layout next frame";
    // Its quad starts at the object and is as large as the block, in world units.
    Vec2 size = label.size();
    EXPECT_NEAR(size.y, 0.36f, 0.02f);
    const auto& v = renderer.lastDrawList().vertices();
    EXPECT_NEAR(v[3].position.x, 800, 0.01f) << "bottom left at the origin";
    EXPECT_NEAR(v[3].position.y, 400, 0.01f);
    EXPECT_NEAR(v[1].position.x - v[3].position.x, size.x * 80, 0.01f);
    EXPECT_NEAR(v[3].position.y - v[1].position.y, size.y * 80, 0.01f);
    // The texture is made for the scale it is seen at: 0.8 window pixels per art pixel, rounded up.
    EXPECT_GE(first->height, static_cast<int>(size.y * 80));
    EXPECT_LE(first->height, static_cast<int>(size.y * 80 * 1.1f) + 1);

    label.text = "Goodbye";
    TexturePtr second = frame();
    EXPECT_NE(second, first);
    label.object().localScale = {4, 4, 1};
    EXPECT_NE(frame(), second) << "seen four times larger, laid out sharper";
}
