// Pictures, meshes and material values made in code.
#include "shell/bend_plane.h"
#include "shell/blur_effect_object.h"
#include "shell/canvas_set_camera.h"
#include "shell/circuit_generator.h"
#include "shell/gradient_controller.h"
#include "shell/gradient_image.h"
#include "shell/grid_mesh_generator.h"
#include "shell/image_processor.h"
#include "shell/mesh_modifier.h"
#include "shell/random_mask_generator.h"

#include "engine/input/input.h"
#include "engine/render/image_ops.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect.h"
#include "platform/files.h"
#include "platform/log.h"
#include "shell_fixture.h"
#include "support/frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

using namespace engine;
using engine::render::Image;
using engine::render::Material;

namespace {

// These tests have components make textures, meshes and material values, then read pixels,
// vertices and parameters back and compare them with results worked out by hand. The helpers build
// materials and small pictures and turn outlines into rows of text, so that a failure can be read
// as a drawing. Most objects are kept inactive until their fields are set, because the components
// do their work on starting. Materials and meshes are shared pointers, so a test sees a
// component's changes through the pointer it kept.
std::shared_ptr<Material>
materialWith(std::string name, std::initializer_list<std::pair<const std::string, Material::Value>> values) {
    return std::make_shared<Material>(std::move(name), values);
}

/// The colour of a texture's pixel, rows from the top.
Color pixel(const render::TexturePtr& t, int x, int y) {
    return render::fromPixel(render::pixelsOf(*t).at(x, y));
}

void expectColor(Color got, Color want, const std::string& where) {
    // One step of an 8-bit channel is allowed, since colours are rounded when they are stored as
    // pixels.
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(got[i], want[i], 1.0f / 255) << where << " channel " << i;
}

/// An image whose pixels are opaque where `rows` has '#', rows from the top.
Image shape(std::initializer_list<const char*> rows) {
    // The first row sets the width and the loop below reads that many characters from every row,
    // so all rows must be equally long.
    int h = static_cast<int>(rows.size()), w = static_cast<int>(std::strlen(*rows.begin()));
    Image im = Image::filled(w, h);
    int y = 0;
    for (const char* row : rows) {
        for (int x = 0; x < w; ++x)
            if (row[x] == '#') im.set(x, y, 0xff3050a0u);
        ++y;
    }
    return im;
}

/// Which pixels of an outline are painted, as rows of '#' and '.'.
std::vector<std::string> painted(const Image& im) {
    std::vector<std::string> rows;
    for (int y = 0; y < im.height; ++y) {
        std::string row;
        // Alpha is the top byte of a pixel. Any alpha above zero counts as painted, whatever the
        // colour.
        for (int x = 0; x < im.width; ++x) row += (im.at(x, y) >> 24) ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

} // namespace

TEST(ShellGeneratedImages, GradientRunsFromTheBottomOfATallThinPicture) {
    testing_support::Frames f;
    auto& o = f.w.create("Sky");
    o.setActive(false);
    auto& image = o.add<ui::Image>();
    o.add<GradientImage>().gradient = ColorGradient({1, 0, 0, 1}, {0, 0, 1, 1});
    o.setActive(true);
    f.run();
    ASSERT_TRUE(image.sprite());
    auto t = image.sprite()->texture;
    ASSERT_EQ(t->width, 1);
    ASSERT_EQ(t->height, 512);
    EXPECT_EQ(image.sprite()->pivot, Vec2(0.5f, 0.5f));
    // Rows count from the top, so row 511 is the bottom one and must hold the gradient's first
    // colour.
    expectColor(pixel(t, 0, 511), {1, 0, 0, 1}, "bottom");
    expectColor(pixel(t, 0, 0), {0, 0, 1, 1}, "top");
    expectColor(pixel(t, 0, 256), {0.5f, 0, 0.5f, 1}, "middle");

    // Without a run, or without an image, nothing changes.
    auto before = image.sprite();
    auto& painter = o.get<GradientImage>();
    painter.gradient.reset();
    painter.ApplyGradient();
    // Comparing the sprite itself, not its colours, shows that no new picture was made when the
    // gradient was missing.
    EXPECT_EQ(image.sprite(), before);
    auto& bare = f.w.create("Bare").add<GradientImage>();
    bare.gradient = ColorGradient({1, 1, 1, 1}, {0, 0, 0, 1});
    f.run();
    // The component must neither add an image of its own nor raise an error when its object has
    // none.
    EXPECT_FALSE(bare.object().find<ui::Image>());
    EXPECT_TRUE(f.w.errors().entries.empty());
}

TEST(ShellMaterialEffects, ColoursAndBlurReachTheirMaterials) {
    testing_support::Frames f;
    auto two = materialWith("two colours", {{"_Color1", colors::white}, {"_Color2", colors::white}});
    auto& panel = f.w.create("Panel");
    auto& image = panel.add<ui::Image>();
    image.material = two;
    auto& gradient = panel.add<GradientController>();
    gradient.image = image;
    // Only the second colour is set here; the red expected for _Color1 below is the component's
    // own default.
    gradient.color2 = {0, 1, 0, 1};

    auto blur = materialWith("blur", {{"_BlurSize", 0.0f}});
    auto& controller = f.w.create("Blur").add<BlurEffectController>();
    controller.blurMaterial = blur;
    auto& mover = f.w.create("Card");
    // The blur is a tenth of the distance from x = 0, whichever side the card is on: -30 gives 3,
    // and 5 gives 0.5 further down. The y of 4 plays no part.
    mover.localPosition = {-30, 4, 0};
    mover.add<BlurEffectObject>().blurEffectController = controller;
    f.run();
    EXPECT_EQ(two->getColor("_Color1"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(two->getColor("_Color2"), (Color{0, 1, 0, 1}));
    EXPECT_NEAR(blur->getFloat("_BlurSize"), 3, 1e-5f);
    EXPECT_NEAR(controller.blurAmount, 3, 1e-5f);

    // The controller keeps the material at its amount every frame, and blurs nothing it lacks.
    blur->setFloat("_BlurSize", 9);
    mover.localPosition.x = 5;
    f.run();
    EXPECT_NEAR(blur->getFloat("_BlurSize"), 0.5f, 1e-5f);
    controller.blurMaterial = nullptr;
    // Without a material the amount is still stored, and the call must not fail.
    controller.SetBlurAmount(2);
    EXPECT_EQ(controller.blurAmount, 2);
    EXPECT_TRUE(f.w.errors().entries.empty());
}

TEST(ShellMaterialEffects, MaskPicturesRefreshOnceASecondIntoTheParametersTheMaterialHas) {
    testing_support::Frames f;
    // The material has no _NoiseTex on purpose: the generator still makes its noise picture but
    // must not add a parameter the material lacks.
    auto material =
        materialWith("masked", {{"_BaseTex", render::TexturePtr{}}, {"_MaskTex", render::TexturePtr{}}});
    auto& o = f.w.create("Water");
    o.setActive(false);
    o.add<render::SpriteRenderer>().material = material;
    auto& gen = o.add<RandomMaskGenerator>();
    o.setActive(true);
    f.run();
    ASSERT_TRUE(gen.maskTexture && gen.baseTexture && gen.noiseTexture);
    EXPECT_EQ(material->getTexture("_BaseTex"), gen.baseTexture);
    EXPECT_EQ(material->getTexture("_MaskTex"), gen.maskTexture);
    EXPECT_FALSE(material->has("_NoiseTex"));
    EXPECT_EQ(gen.maskTexture->width, 128);
    EXPECT_EQ(gen.maskTexture->height, 512);
    EXPECT_EQ(gen.maskTexture->levels, 1);

    // The mask shows columns 32 to 96 of 128, on every row.
    auto mask = render::pixelsOf(*gen.maskTexture);
    for (int y : {0, 300, 511})
        for (int x = 0; x < 128; ++x)
            EXPECT_EQ(mask.at(x, y) >> 24, (x >= 32 && x <= 96) ? 0xffu : 0u) << x << "," << y;
    EXPECT_EQ(mask.at(64, 10), 0xffffffffu);
    expectColor(pixel(gen.baseTexture, 17, 400), gen.baseColor, "base");
    // Noise is grey, opaque, and within the wave's height (dark shades clamp to black).
    auto noise = render::pixelsOf(*gen.noiseTexture);
    bool varies = false;
    for (int x = 0; x < 128; ++x) {
        Color c = render::fromPixel(noise.at(x, 100));
        EXPECT_EQ(c.r, c.g);
        EXPECT_EQ(c.g, c.b);
        EXPECT_EQ(c.a, 1);
        // The extra 1/255 makes room for rounding a shade up to the next 8-bit step.
        EXPECT_LE(c.r, gen.waveAmplitude + 1.0f / 255);
        // Each pixel is compared with the first of its row. Without this a plain black picture
        // would pass all the checks above.
        varies |= c.r != render::fromPixel(noise.at(0, 100)).r;
    }
    EXPECT_TRUE(varies);

    // Replaced when a second of game time has passed, not before.
    auto first = gen.maskTexture;
    // These 30 frames stay within the first second; the 32 after them carry the clock past it.
    f.run(30);
    EXPECT_EQ(gen.maskTexture, first);
    f.run(32);
    // A refresh makes a new texture and does not repaint the old one, so the material has to be
    // given the new pointer as well.
    EXPECT_NE(gen.maskTexture, first);
    EXPECT_EQ(material->getTexture("_MaskTex"), gen.maskTexture);
    EXPECT_GE(gen.lastUpdateTime, 1.0);
}

TEST(ShellGeneratedImages, OutlineMarksTheOpaqueRimOnALargerCanvas) {
    struct Case {
        Image source;
        int thickness;
        std::vector<std::string> want;
    };
    // The ink lies on the shape itself: an opaque pixel is painted when a clear pixel, or the
    // picture's edge, is within the thickness. The added margin stays empty. A 4x4 square at
    // thickness 1 keeps a clear 2x2 middle, and a 6x6 one at thickness 2 does too. In the 5x5 case
    // the 16 rim pixels and the 8 around the hole are all the opaque ones there are, so only the
    // hole stays clear.
    for (const auto& [source, thickness, want] : std::vector<Case>{
             {shape({"####", "####", "####", "####"}),
              1,
              {"......", ".####.", ".#..#.", ".#..#.", ".####.", "......"}},
             // A hole reaches the rim from inside; diagonal neighbours count.
             {shape({"#####", "#####", "##.##", "#####", "#####"}),
              1,
              {".......", ".#####.", ".#####.", ".##.##.", ".#####.", ".#####.", "......."}},
             {shape({"######", "######", "######", "######", "######", "######"}),
              2,
              {"..........", "..........", "..######..", "..######..", "..##..##..", "..##..##..",
               "..######..", "..######..", "..........", ".........."}},
         }) {
        Image out = CircuitGenerator::outline(source, {1, 0, 0, 1}, thickness);
        // The canvas grows by the thickness on both sides, so 4 becomes 6 at thickness 1 and 6
        // becomes 10 at thickness 2.
        EXPECT_EQ(out.width, source.width + 2 * thickness);
        EXPECT_EQ(painted(out), want);
    }
    Image ring = CircuitGenerator::outline(shape({"##", "##"}), {0.2f, 0.4f, 0.6f, 1}, 1);
    // Pixel (1, 1) is the shape's own corner (0, 0), moved in by the margin of 1. It takes the
    // outline's colour and not the source's.
    expectColor(render::fromPixel(ring.at(1, 1)), {0.2f, 0.4f, 0.6f, 1}, "ink");
}

TEST(ShellGeneratedImages, OutlinedCopiesSitUnderTheGenerator) {
    testing_support::Frames f;
    auto picture = render::createTexture(shape({"###", "###"}), "sticker");
    auto& source = f.w.create("Sticker").add<ui::Image>();
    source.setSprite(render::spriteOf(picture));
    auto& host = f.w.create("Board");
    host.setActive(false);
    auto& gen = host.add<CircuitGenerator>();
    // The empty reference in the middle must be skipped without an error, and naming the same
    // image twice must give two copies, hence two children from three entries.
    gen.texture = {source, Ref<ui::Image>{}, source};
    gen.imagePosition = {40, -20};
    gen.outlineThickness = 2;
    host.setActive(true);
    f.run();
    ASSERT_EQ(host.childCount(), 2);
    for (int i = 0; i < 2; ++i) {
        auto& copy = host.child(i);
        EXPECT_EQ(copy.name, "ImageObject");
        EXPECT_EQ(copy.get<ui::Rect>().anchoredPosition, Vec2(40, -20));
        EXPECT_EQ(copy.get<ui::Rect>().size(), Vec2(3, 2));
        EXPECT_EQ(copy.get<ui::Image>().sprite()->texture, picture);
        EXPECT_TRUE(copy.get<ui::Image>().preserveAspect);
        auto& line = copy.child(0);
        EXPECT_EQ(line.name, "OutlineObject");
        // The picture is 3x2 and the thickness 2, so the outline measures 3 + 4 = 7 by 2 + 4 = 6.
        // Centred on the copy, it lines up with the picture.
        EXPECT_EQ(line.get<ui::Rect>().size(), Vec2(7, 6));
        EXPECT_EQ(line.get<ui::Rect>().anchoredPosition, Vec2(0, 0));
        EXPECT_EQ(line.get<ui::Image>().sprite()->texture->width, 7);
    }
    EXPECT_TRUE(f.w.errors().entries.empty());
}

TEST(ShellGeneratedImages, NegativeMasksAndSavedPictures) {
    shell::testing::ShellHost h;
    // The data folder has to be set before saving, because SaveTextureToResources builds its path
    // under it.
    platform::Files::setDataFolder(h.data);
    Image im = Image::filled(2, 1, 0xff0000ffu);
    im.set(1, 0, 0x40102030u);
    auto negative = ImageProcessor::ProcessImage(*render::createTexture(im));
    auto px = render::pixelsOf(*negative);
    // Only alpha is turned round; the colour is replaced by white. Opaque 0xff becomes 0x00, and
    // 0x40 becomes 0xff - 0x40 = 0xbf.
    EXPECT_EQ(px.at(0, 0), 0x00ffffffu);
    EXPECT_EQ(px.at(1, 0), 0xbfffffffu);

    std::vector<std::string> lines;
    auto hook = platform::onLogLine([&](platform::LogLevel, std::string_view l) { lines.emplace_back(l); });
    CircuitGenerator::SaveTextureToResources(*negative, "negative.png");
    auto saved = h.data / "Resources" / "Textures" / "negative.png";
    auto back = render::loadImage(saved.string());
    ASSERT_TRUE(back);
    // Reading the file back checks that partial alpha survives the trip to disk, not just that a
    // file was written.
    EXPECT_EQ(back->at(1, 0), 0xbfffffffu);
    auto file = h.root / "copy.png";
    ImageProcessor::SaveTextureToFile(*negative, file.string());
    EXPECT_TRUE(platform::Files::exists(file));
    // The whole list is compared, so each save must log exactly one line, with the full path.
    EXPECT_EQ(lines, (std::vector<std::string>{"[Textures] Texture saved to " + saved.string(),
                                               "[Textures] Saved texture to " + file.string()}));
}

TEST(ShellMeshes, GridOfTenByTenCells) {
    testing_support::Frames f;
    auto look = std::make_shared<Material>("grid");
    auto& o = f.w.create("Floor");
    o.setActive(false);
    auto& renderer = o.add<render::MeshRenderer>();
    auto& grid = o.add<GridMeshGenerator>();
    grid.cellSize = 0.5f;
    grid.meshMaterial = look;
    o.setActive(true);
    f.run();
    auto& mesh = *o.get<render::MeshFilter>().mesh;
    EXPECT_EQ(o.get<render::MeshFilter>().mesh, grid.mesh);
    // Ten cells a side need 11 vertices a side: 11 * 11 = 121. Each of the 100 cells has two
    // triangles of three indices, which makes 600.
    ASSERT_EQ(mesh.vertices.size(), 121u);
    EXPECT_EQ(mesh.triangles.size(), 600u);
    // The index is row * 11 + column, here 37. The column sets x and the row sets z: 4 * 0.5 = 2
    // and 3 * 0.5 = 1.5.
    EXPECT_EQ(mesh.vertices[11 * 3 + 4], Vec3(2, 0, 1.5f)); // row 3, column 4
    // A cell starting at vertex i uses i, i + 11, i + 1 and then i + 1, i + 11, i + 12. The order
    // of the corners decides which way the floor faces, so it is checked as well as the set.
    EXPECT_EQ(std::vector<int>(mesh.triangles.begin(), mesh.triangles.begin() + 12),
              (std::vector<int>{0, 11, 1, 1, 11, 12, 1, 12, 2, 2, 12, 13}));
    EXPECT_EQ(mesh.boundsMax, Vec3(5, 0, 5));
    EXPECT_EQ(mesh.normals.size(), 121u);
    EXPECT_EQ(renderer.material, look);
}

TEST(ShellMeshes, SpaceBendsThePlaneAndBendsItBack) {
    shell::testing::ShellHost h;
    auto mesh = std::make_shared<render::TriangleMesh>();
    // The sheet starts at y = 1, so that finding 0 later proves the component wrote the heights.
    // The points on both sides of x = 0 will bend in opposite directions.
    for (float z : {0.0f, 2.0f})
        for (float x : {-4.0f, 0.0f, 4.0f}) mesh->vertices.push_back({x, 1, z});
    mesh->triangles = {0, 3, 1, 1, 3, 4, 1, 4, 2, 2, 4, 5};
    h.show([&](Scene& s) {
        auto& o = s.create("Sheet");
        o.add<render::MeshFilter>().mesh = mesh;
        o.add<BendPlane>().bendSpeed = 2;
    });
    auto& bend = h.host->world().find("Sheet")->get<BendPlane>();
    h.frames(30);
    EXPECT_EQ(bend.bendAmount, 0);
    // With a bend of 0 the sine is 0, so every height becomes 0 whatever it was at the start.
    for (auto& v : mesh->vertices) EXPECT_EQ(v.y, 0) << "flat until the key is pressed";

    h.host->input().key("Space", true);
    h.frames(1);
    // The key is let go after one frame, so that the press further down counts as a new one and
    // reverses the bend.
    h.host->input().key("Space", false);
    h.frames(59);
    EXPECT_TRUE(bend.isBending);
    // One second has passed since the press, counting its own frame. The range leaves room for a
    // gradual approach instead of asking for one exact amount.
    EXPECT_GT(bend.bendAmount, 4);
    EXPECT_LT(bend.bendAmount, 5);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        auto o = bend.originalVertices[i];
        // Heights come from the unbent vertices, so errors can't add up from frame to frame. At a
        // bend of 4.5 the point x = 4, z = 2 has an angle of 18 degrees and a height of 2 *
        // sin(18°), about 0.62. Points with z = 0 stay at 0.
        EXPECT_NEAR(mesh->vertices[i].y, o.z * std::sin(o.x * bend.bendAmount * BendPlane::degreesToRadians),
                    1e-5f);
        EXPECT_EQ(mesh->vertices[i].x, o.x);
    }
    // The point at x = -4, z = 2 goes below zero, so this fails if the bounds are not worked out
    // again after bending.
    EXPECT_LT(mesh->boundsMin.y, 0);

    h.host->input().key("Space", true);
    h.frames(1);
    h.host->input().key("Space", false);
    float bent = bend.bendAmount;
    h.frames(120);
    EXPECT_FALSE(bend.isBending);
    // The way back is gradual too, so after two seconds the test asks for less than a twentieth of
    // the bend, not for exactly 0.
    EXPECT_LT(bend.bendAmount, bent / 20);
}

TEST(ShellMeshes, ModifierGivesItsChangedVerticesBack) {
    testing_support::Frames f;
    auto mesh = std::make_shared<render::TriangleMesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    auto& o = f.w.create("Leaf");
    o.setActive(false);
    o.add<render::MeshFilter>().mesh = mesh;
    auto& modifier = o.add<MeshModifier>();
    o.setActive(true);
    f.run();
    EXPECT_EQ(modifier.mesh, mesh);
    // Changing the modifier's list alone has no effect on the mesh; UpdateMesh has to be called to
    // hand the vertices over.
    modifier.vertices[2] = {0, 3, 0};
    EXPECT_EQ(mesh->vertices[2], Vec3(0, 1, 0)) << "a copy";
    modifier.UpdateMesh();
    EXPECT_EQ(mesh->vertices[2], Vec3(0, 3, 0));
    // The bounds must follow the moved vertex, whose y went from 1 to 3.
    EXPECT_EQ(mesh->boundsMax, Vec3(1, 3, 0));
    // The triangle still lies in the xy plane, so its normal stays along +z, with length 1
    // although the triangle has grown.
    EXPECT_NEAR(mesh->normals[0].z, 1, 1e-6f);
}

TEST(ShellMeshes, CanvasTakesTheMainCamera) {
    testing_support::Frames f;
    // The camera exists before the canvas object wakes, so there is one to find when
    // CanvasSetCamera starts.
    auto& cam = f.w.create("Camera").add<render::Camera>();
    auto& o = f.w.create("World canvas");
    o.setActive(false);
    auto& canvas = o.add<ui::Canvas>();
    o.add<CanvasSetCamera>();
    o.setActive(true);
    f.run();
    // The test never assigns worldCamera itself, so this address can only come from the component.
    EXPECT_EQ(canvas.worldCamera.tryGet(), &cam);
}
