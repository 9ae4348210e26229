/*
 * Builds a repeatable scene of sprites, labels and hidden objects, and runs it a frame at a time.
 * The `Location` constructor makes the pictures, assembles an engine with its systems, registers a
 * builder for the scene and loads it. The builder creates the camera, furniture, interface and
 * hidden objects in that order, drawing positions from one seeded generator and counting objects
 * as it goes. `frame` then steps the engine and draws, with the interface added to the renderer as
 * a layer of its own.
 */
#include "location_scene.h"

#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics.h"
#include "engine/render/assets.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/rect.h"
#include "platform/files.h"

#include <fmt/format.h>

#include <array>
#include <random>

using namespace engine;

namespace bench {

namespace {

using render::Image;

/// Something that would move about every frame if it were shown.
class Wanderer : public Component {
public:
    float phase = 0;
    void update() override { phase += time().deltaTime; }
    void fixedUpdate() override { object().localRotation += 0.1f; }
};

// Colours alternate in squares of 8 pixels: at (128, 96) the sum 16 + 12 is even and gives `b`, at
// (136, 96) 17 + 12 is odd and gives `a`.
Image pattern(int width, int height, std::uint32_t a, std::uint32_t b) {
    Image im = Image::filled(width, height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // A rounded blob with stripes: transparent corners, like cut-out furniture art.
            float dx = (x + 0.5f) / width - 0.5f, dy = (y + 0.5f) / height - 0.5f;
            // Offsets are fractions of the picture's size, so the cut-out is an ellipse touching
            // all four edges. A corner of a 256 by 192 picture gives about 0.5, above 0.25, and
            // keeps the transparent fill.
            if (dx * dx + dy * dy > 0.25f) continue;
            im.set(x, y, ((x / 8 + y / 8) % 2) ? a : b);
        }
    return im;
}

constexpr std::array<const char*, 24> hudWords = {
    "1,250", "Lv 7",     "Home",    "Café",      "Garden", "Store", "Tent",  "Tasks",
    "Shop",  "Wardrobe", "3 / 5",   "New!",      "Daisy",  "Fern",  "Lily",  "Mossy chair",
    "Pond",  "Teacup",   "Lantern", "Toadstool", "+40",    "Sold",  "Water", "Plant",
};

// The text depends on the index alone, so runs lay out the same strings: 0 gives "1,250", 1 gives
// "100 coins", 2 gives "Lily × 3" and 3 gives "Task 3: Mossy chair".
std::string labelText(int i) {
    // Short, varied texts: words, prices and counts, as a HUD and a shop panel show.
    switch (i % 4) {
    case 0:
        return hudWords[static_cast<std::size_t>(i) % hudWords.size()];
    case 1:
        return fmt::format("{} coins", 25 * (i + 3));
    case 2:
        return fmt::format("{} × {}", hudWords[static_cast<std::size_t>(i * 7) % hudWords.size()], i % 9 + 1);
    default:
        return fmt::format("Task {}: {}", i, hudWords[static_cast<std::size_t>(i * 5) % hudWords.size()]);
    }
}

Object& label(Object& parent, const std::string& name, const std::string& text, Vec2 at, Vec2 size,
              float textSize, Color color) {
    auto& o = parent.addChild(name);
    auto& r = ui::Rect::of(o);
    // With both anchors on the same point the rectangle does not stretch with its parent, so
    // `size` is its full size and `at` its offset from that point.
    r.anchorMin = r.anchorMax = {0, 0};
    r.anchoredPosition = at;
    r.sizeDelta = size;
    auto& l = o.add<ui::Label>();
    l.text = text;
    l.style.size = textSize;
    l.color = color;
    return o;
}

} // namespace

std::vector<render::SpritePtr> makePictures() {
    struct Art {
        int w, h;
        std::uint32_t a, b;
    };
    const Art art[] = {
        {256, 192, 0xff3366aa, 0xff5588cc}, // a table
        {128, 128, 0xff22aa55, 0xff44cc77}, // a plant
        {96, 160, 0xff8844cc, 0xffaa66ee},  // a lamp
        {192, 96, 0xff5599dd, 0xff77bbff},  // a rug
    };
    std::vector<render::SpritePtr> out;
    int n = 0;
    for (const Art& a : art)
        out.push_back(render::spriteOf(
            render::createTexture(pattern(a.w, a.h, a.a, a.b), fmt::format("art{}", n++)), {0.5f, 0.1f}));
    return out;
}

Location::Location(render::Device* device, SceneSize size) : pictures_(makePictures()) {
    // With no device to draw on, the screen gets a fixed size here, before the engine and its
    // systems are made.
    if (!device) {
        screen().width = 1600;
        screen().height = 800;
    }
    engine_ = std::make_unique<Engine>();
    engine_->add<render::Assets>(platform::Files::dataFolder().string());
    engine_->add<Physics>();
    engine_->add<Input>();
    // The engine owns the renderer; this pointer is good only while `engine_` lives.
    renderer_ = &engine_->add<render::Renderer>(device);
    renderer_->addLayer(100, [](render::DrawList& list) { ui::drawCanvases(list); });

    World& w = engine_->world();
    // The builder writes the total through this pointer into the `Location` itself. The address
    // holds because the class cannot be copied or moved, having a unique_ptr member and a declared
    // destructor.
    int* objects = &objects_;
    auto pictures = pictures_;
    w.addScene("Location", [size, objects, pictures](Scene& s) {
        // The fixed seed gives the same arrangement on each run. Values are handed out in
        // sequence, so a draw added or removed shifts everything placed after it.
        std::mt19937 rng(7);
        auto uniform = [&rng](float lo, float hi) {
            return std::uniform_real_distribution<float>(lo, hi)(rng);
        };
        int count = 0;

        auto& cam = s.create("Main Camera");
        cam.localPosition = {0, -100, -10};
        cam.add<render::Camera>();
        ++count;

        // Furniture in groups of ten, as a room keeps its sets; each thing at its own depth.
        Object* group = nullptr;
        for (int i = 0; i < size.sprites; ++i) {
            // The first pass opens a set, so `group` is never null below. 300 sprites make 30
            // sets, which add 30 to the count beyond the sprites themselves.
            if (i % 10 == 0) {
                group = &s.create(fmt::format("Set {}", i / 10));
                group->localPosition = {uniform(-8, 8), uniform(-104, -96), 0};
                ++count;
            }
            auto& o = group->addChild(fmt::format("Furniture {}", i));
            o.localPosition = {uniform(-2.5f, 2.5f), uniform(-1.5f, 1.5f), uniform(0, 10)};
            float k = uniform(0.4f, 1.4f);
            // Every seventh piece is mirrored by a negative width, and every eleventh is turned,
            // so the sprites are not all plain upright quads.
            o.localScale = {i % 7 == 0 ? -k : k, k, 1};
            o.localRotation = i % 11 == 0 ? uniform(-20, 20) : 0;
            auto& sr = o.add<render::SpriteRenderer>(pictures[static_cast<std::size_t>(i) % pictures.size()]);
            sr.color = {1, uniform(0.8f, 1), uniform(0.8f, 1), 1};
            ++count;
        }

        // The HUD along the top and a shop panel on the right.
        auto& hud = s.create("HUD");
        hud.add<ui::Canvas>().order = ui::Canvas::hudOrder;
        auto& panel = s.create("Panel");
        panel.add<ui::Canvas>().order = ui::Canvas::panelOrder;
        count += 2;
        // The first ten labels go along the HUD, from x = 120 in steps of 200, and the rest run
        // down the panel. With 50 labels the last sits at 980 - 24 * 39 = 44.
        int hudCount = std::min(size.labels, 10);
        for (int i = 0; i < size.labels; ++i) {
            bool onHud = i < hudCount;
            Vec2 at = onHud ? Vec2{120.0f + 200.0f * i, 1030} : Vec2{1700, 980.0f - 24.0f * (i - hudCount)};
            Vec2 box = onHud ? Vec2{180, 60} : Vec2{360, 40};
            Color c = onHud ? hex("#4b3328") : Color{0.2f, 0.3f + 0.01f * i, 0.25f, 1};
            label(onHud ? hud : panel, fmt::format("Label {}", i), labelText(i), at, box, onHud ? 40 : 26, c);
            ++count;
        }

        // The hidden objects come after the visible ones, so their random draws do not move
        // anything shown: scenes with 0 and with 5000 of them look alike, and a difference in time
        // comes from the hidden objects.
        if (size.hidden > 0) {
            // Half under hidden parents: stored sets of furniture and closed panels.
            int underParents = size.hidden / 2;
            for (int i = 0; i < underParents; ++i) {
                Object* parent = nullptr;
                // Each run of 50 gets a new parent, by turns a root and a child of the panel: 0
                // makes "Stored 0", 50 makes "Closed panel 1", 100 makes "Stored 2". Only the
                // parent is switched off; its children are hidden through it.
                if (i % 50 == 0) {
                    auto& p = i % 100 == 0 ? s.create(fmt::format("Stored {}", i / 50))
                                           : panel.addChild(fmt::format("Closed panel {}", i / 50));
                    if (i % 100 != 0) ui::Rect::of(p).fillParent();
                    p.setActive(false);
                    ++count;
                }
                // Finds the parent made at the start of this run of 50 as the newest root or panel
                // child. That holds because nothing else is added at either level until the next
                // run.
                parent = i % 100 < 50 ? s.roots.back().get() : panel.children().back().get();
                auto& o = parent->addChild(fmt::format("Hidden {}", i));
                if (i % 100 < 50) {
                    o.localPosition = {uniform(-8, 8), uniform(-104, -96), uniform(0, 10)};
                    o.add<render::SpriteRenderer>(pictures[static_cast<std::size_t>(i) % pictures.size()]);
                    o.add<BoxCollider>();
                    o.add<Wanderer>();
                } else {
                    auto& r = ui::Rect::of(o);
                    r.anchoredPosition = {uniform(-200, 200), uniform(-300, 300)};
                    o.add<ui::Image>().color = hex("#a7cfcc");
                    o.add<ui::Label>().text = labelText(i);
                    o.add<Wanderer>();
                }
                ++count;
            }
            // The other half each hidden on its own, beside shown things.
            for (int i = underParents; i < size.hidden; ++i) {
                bool world = i % 2 == 0;
                Object& parent =
                    world ? *s.roots[1 + static_cast<std::size_t>(i) % (size.sprites / 10)] : panel;
                auto& o = parent.addChild(fmt::format("Off {}", i));
                if (world) {
                    o.localPosition = {uniform(-2, 2), uniform(-1, 1), uniform(0, 10)};
                    o.add<render::SpriteRenderer>(pictures[static_cast<std::size_t>(i) % pictures.size()]);
                    o.add<BoxCollider>();
                } else {
                    ui::Rect::of(o).anchoredPosition = {uniform(-200, 200), uniform(-300, 300)};
                    o.add<ui::Label>().text = labelText(i);
                }
                o.add<Wanderer>();
                o.setActive(false);
                ++count;
            }
        }
        *objects = count;
    });
    w.loadNow("Location");
    // Runs the first frame here, so its one-off work stays out of what a caller times afterwards.
    frame();
}

// Members are destroyed in reverse order of declaration, which would release `pictures_` before
// `engine_`. The reset ends the engine and its scene while the pictures are still held.
Location::~Location() { engine_.reset(); }

void Location::frame() {
    engine_->step(1.0f / 60);
    engine_->draw();
}

} // namespace bench
