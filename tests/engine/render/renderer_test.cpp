// The world's drawing: order, what draws nothing, pictures freed with their last holder.
#include "engine/render/assets.h"
#include "engine/render/image_ops.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace engine;
using namespace engine::render;

namespace {

// Builds small worlds of sprites and checks what the renderer made of them through batch names,
// counts, captured pixels and the life of a texture. Stage owns the engine and sets up the screen
// and camera; its frame() steps the engine and then draws. Batches and captures describe the last
// frame drawn, so a change to the world needs another frame() before it is checked. Each call here
// makes a new texture, which keeps sprites in separate batches and lets the names show the drawing
// order.
TexturePtr solid(const char* name, Color c = colors::white) {
    return createTexture(Image::filled(4, 4, toPixel(c)), name);
}

// Members are initialised in the order they are declared, so engine must stay first: the world and
// the renderer are taken from it.
struct Stage {
    Engine engine;
    World& w = engine.world();
    Renderer& renderer = engine.add<Renderer>();
    Camera* camera = nullptr;

    Stage() {
        screen().width = 200;
        screen().height = 100;
        auto& cam = w.create("Camera");
        // The camera looks towards larger z, so from −100 it has the tests' objects, at −50 to 50,
        // in front of it, and a larger z is farther away.
        cam.localPosition = {0, 0, -100};
        camera = &cam.add<Camera>();
    }
    SpriteRenderer& sprite(Object& o, TexturePtr t, int order = 0) {
        // spriteOf wraps the bare texture in a sprite, so no Assets is needed.
        auto& s = o.add<SpriteRenderer>(spriteOf(std::move(t)));
        s.sortingOrder = order;
        return s;
    }
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            engine.step(1.0f / 60);
            engine.draw();
        }
    }
    /// The names of the textures of the last frame's batches.
    std::vector<std::string> batchNames() {
        std::vector<std::string> out;
        for (auto& b : renderer.lastDrawList().batches())
            if (b.texture) out.push_back(b.texture->name);
        return out;
    }
};

} // namespace

TEST(EngineRenderer, OrdersBySortingOrderThenDepthThenTree) {
    Stage s;
    auto& parent = s.w.create("Parent");
    s.sprite(parent, solid("front-parent"));
    s.sprite(parent.addChild("Child"), solid("front-child"));
    auto& back = s.w.create("Back");
    // Farther than the parent and child at depth 0, so it is drawn before them.
    back.localPosition.z = 5;
    s.sprite(back, solid("back"));
    auto& top = s.w.create("Top");
    top.localPosition.z = 50;
    // The farthest object, yet drawn last: its sorting order of 1 counts before depth. Under is
    // the reverse, nearest but first through its order of −1.
    s.sprite(top, solid("on-top"), 1);
    auto& under = s.w.create("Under");
    under.localPosition.z = -50;
    s.sprite(under, solid("under"), -1);
    s.frame();
    EXPECT_EQ(s.batchNames(),
              (std::vector<std::string>{"under", "back", "front-parent", "front-child", "on-top"}));

    // Moving an object in the tree changes the order of its ties.
    parent.child(0).setParent(nullptr);
    s.frame();
    // Now a root placed after the others, the child still follows its former parent, so the order
    // stays as it was.
    EXPECT_EQ(s.batchNames(),
              (std::vector<std::string>{"under", "back", "front-parent", "front-child", "on-top"}));
    // First among the roots, it now goes before Parent. Back stays ahead of both, since the tree
    // only settles ties of order and depth.
    s.w.find("Child")->setSiblingIndex(0);
    s.frame();
    EXPECT_EQ(s.batchNames(),
              (std::vector<std::string>{"under", "back", "front-child", "front-parent", "on-top"}))
        << "the child is a root now, first in the tree";
}

TEST(EngineRenderer, HiddenDisabledAndFlattenedThingsDrawNothing) {
    Stage s;
    // One texture for all of them, so that those shown again later can be drawn as a single batch.
    auto tex = solid("shared");
    auto& hidden = s.w.create("Hidden");
    s.sprite(hidden, tex);
    hidden.setActive(false);
    auto& off = s.w.create("Off");
    s.sprite(off, tex).setEnabled(false);
    auto& flat = s.w.create("Flat");
    // A zero scale on one axis is enough to leave the sprite without area.
    flat.localScale = {1, 0, 1};
    s.sprite(flat, tex);
    auto& flatParent = s.w.create("FlatParent");
    // The kid's own scale is untouched; it is flattened through its parent.
    flatParent.localScale = {0, 0, 1};
    s.sprite(flatParent.addChild("Kid"), tex);
    auto& empty = s.w.create("NoPicture");
    // A sprite renderer without a sprite is allowed: it draws nothing and reports no error.
    empty.add<SpriteRenderer>();
    s.frame();
    EXPECT_EQ(s.renderer.triangleCount(), 0);
    EXPECT_TRUE(s.w.errors().entries.empty());

    // Shown again, they draw, in one batch.
    hidden.setActive(true);
    off.get<SpriteRenderer>().setEnabled(true);
    flat.localScale = {1, 1, 1};
    s.frame();
    // Hidden, Off and Flat, two triangles each. Kid is still flattened by its parent and NoPicture
    // still has no sprite.
    EXPECT_EQ(s.renderer.triangleCount(), 3 * 2);
    EXPECT_EQ(s.renderer.batchCount(), 1);
}

TEST(EngineRenderer, SpritesOfOnePictureBatchTogetherAndLayersComeLast) {
    Stage s;
    auto tex = solid("leaf");
    for (int i = 0; i < 100; ++i) {
        auto& o = s.w.create("Leaf");
        o.localPosition = {static_cast<float>(i % 10) - 5, static_cast<float>(i / 10) - 5, 0};
        s.sprite(o, tex);
    }
    std::vector<int> calls;
    // Added first but with the higher number, so it must run second: layers go by number, not by
    // when they were added. The returned value is what removeLayer takes.
    int second = s.renderer.addLayer(20, [&](DrawList&) { calls.push_back(20); });
    s.renderer.addLayer(10, [&](DrawList& l) {
        calls.push_back(10);
        l.fillRect({0, 0, 10, 10}, colors::black);
    });
    s.frame();
    EXPECT_EQ(s.renderer.batchCount(), 2) << "the leaves, then the overlay's flat colour";
    EXPECT_EQ(s.renderer.triangleCount(), 200 + 2);
    EXPECT_EQ(calls, (std::vector<int>{10, 20}));
    s.renderer.removeLayer(second);
    calls.clear();
    s.frame();
    EXPECT_EQ(calls, (std::vector<int>{10}));
}

TEST(EngineRenderer, CaptureShowsTheWorldThroughTheCamera) {
    Stage s;
    s.camera->background = {0, 0, 1, 1};
    auto& o = s.w.create("Red");
    o.localPosition = {-2.5f, 0, 0}; // 1 unit = 10 pixels: the sprite covers x 70..80, y 45..55
    // 100 pixels at the default 100 to a unit make a sprite one unit wide, 10 pixels on the
    // screen.
    s.sprite(o, createTexture(Image::filled(100, 100, toPixel({1, 0, 0, 1})), "red"));
    s.frame();
    Image im = s.renderer.capture();
    ASSERT_EQ(im.width, 200);
    EXPECT_EQ(im.at(75, 50) & 0xffffff, 0x0000ffu) << "red (bytes R, G, B)";
    // The sprite ends at x 80, so 85 lies beside it.
    EXPECT_EQ(im.at(85, 50) & 0xffffff, 0xff0000u) << "the blue background";
    // The world's origin is the middle of the window, (100, 50), so x is 100 − 2.5 × 10 = 75.
    EXPECT_EQ(s.camera->worldToWindow(Vec3{-2.5f, 0, 0}), (Vec2{75, 50}));
    // Window y runs down and world y runs up: the top edge is 50 pixels above the middle, which is
    // 5 units.
    EXPECT_EQ(s.camera->windowToWorld({100, 0}), (Vec3{0, 5, 0}));
}

TEST(EngineRenderer, APictureIsFreedWhenItsLastSpriteGoes) {
    std::string dir = testing::TempDir() + "/freed-data";
    std::filesystem::create_directories(dir + "/art/home");
    ASSERT_TRUE(savePng(Image::filled(8, 8, toPixel(colors::white)), dir + "/art/home/stool.png"));
    Stage s;
    auto& assets = s.engine.add<Assets>(dir);
    auto& a = s.w.create("A");
    auto& b = s.w.create("B");
    a.add<SpriteRenderer>("home/stool");
    b.add<SpriteRenderer>("home/stool");
    // A weak pointer watches the texture without holding it; a shared one would keep it alive and
    // the last checks would fail.
    std::weak_ptr<Texture> texture = a.get<SpriteRenderer>().sprite()->texture;
    s.frame();
    // Two renderers asked for the same name, but it counts as one picture.
    EXPECT_EQ(assets.loadedCount(), 1);

    a.destroy();
    // Two frames pass before the check, so that neither the destroyed object nor an earlier
    // frame's draw list can be what still holds the picture.
    s.frame(2);
    EXPECT_FALSE(texture.expired()) << "B still holds it";
    b.destroy();
    s.frame(2);
    EXPECT_TRUE(texture.expired());
    // The count falls with the last sprite, so Assets does not keep a picture alive by itself.
    EXPECT_EQ(assets.loadedCount(), 0);
}
