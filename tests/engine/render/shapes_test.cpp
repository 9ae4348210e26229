// Shapes, lines, meshes, painted pictures and pictures of the world.
#include "engine/render/editable_texture.h"
#include "engine/render/geometry.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_target.h"
#include "engine/render/renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace engine;
using namespace engine::render;

namespace {

// Checks the drawing components by rendering a small world and reading single pixels back, and the
// triangulation and texture cutting by comparing areas. The two area helpers work on bare point
// lists: one sums signed terms round an outline, the other adds up the triangles of an index list.
// A pixel test builds a Stage, adds an object, calls frame() to step, draw and capture, and reads
// colours from the capture with at(). A setting changed afterwards shows only in a picture
// captured after it.
double polygonArea(const std::vector<Vec2>& p) {
    double a = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        Vec2 u = p[i], v = p[(i + 1) % p.size()];
        a += u.x * v.y - u.y * v.x;
    }
    return std::fabs(a) / 2;
}

// Each triangle counts with its absolute area, so winding does not matter, and overlapping
// triangles raise the sum while gaps lower it. Indices left over after the last full triple are
// ignored.
double meshArea(const std::vector<Vec2>& pos, const std::vector<int>& idx) {
    double a = 0;
    for (std::size_t t = 0; t + 2 < idx.size(); t += 3) {
        Vec2 p = pos[static_cast<std::size_t>(idx[t])], q = pos[static_cast<std::size_t>(idx[t + 1])],
             r = pos[static_cast<std::size_t>(idx[t + 2])];
        a += std::fabs((q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x)) / 2;
    }
    return a;
}

/// A world of 100 × 100 window pixels, 10 pixels to a unit, the origin in the middle, white behind.
struct Stage {
    // The engine must stay the first member: the world and renderer references are initialised
    // from it, in order of declaration.
    Engine engine;
    World& w = engine.world();
    Renderer& renderer = engine.add<Renderer>();
    Camera* camera;
    Stage() {
        // at() has the middle of this size, 50, built in, so the two must change together.
        screen().width = 100;
        screen().height = 100;
        auto& cam = w.create("Camera");
        cam.localPosition = {0, 0, -100};
        camera = &cam.add<Camera>();
        camera->background = colors::white;
    }
    Image frame() {
        engine.step(1.0f / 60);
        engine.draw();
        return renderer.capture();
    }
};

/// The colour at a world point, as 0xBBGGRR.
std::uint32_t at(const Image& im, Vec2 world) {
    // World y goes up while picture rows go down, hence the minus: {2, -2.5} is read at pixel (70,
    // 75). The mask drops the alpha byte.
    return im.at(static_cast<int>(50 + world.x * 10), static_cast<int>(50 - world.y * 10)) & 0xffffffu;
}

constexpr std::uint32_t white = 0xffffff, red = 0x0000ff, blue = 0xff0000;

} // namespace

TEST(EngineShapes, TriangulationCoversEveryPolygonExactly) {
    std::vector<std::vector<Vec2>> shapes = {
        {{0, 0}, {2, 0}, {2, 1}, {0, 1}},                         // square
        {{0, 0}, {0, 1}, {2, 1}, {2, 0}},                         // clockwise
        {{0, 0}, {3, 0}, {3, 1}, {1, 1}, {1, 3}, {0, 3}},         // L
        {{0, 0}, {1, 0}, {2, 0}, {2, 2}, {2, 2}, {0, 2}},         // collinear and repeated
        {{0, 0}, {4, 0}, {4, 4}, {3, 1}, {2, 4}, {1, 1}, {0, 4}}, // comb
        {{0, 2},
         {0.6f, 0.6f},
         {2, 0},
         {0.6f, -0.6f},
         {0, -2},
         {-0.6f, -0.6f},
         {-2, 0},
         {-0.6f, 0.6f}}, // star
    };
    for (auto& s : shapes) {
        auto idx = triangulate(s);
        EXPECT_NEAR(meshArea(s, idx), polygonArea(s), 1e-4) << s.size() << " points";
        // A polygon of n corners needs at most n - 2 triangles, so the square may use 6 indices.
        // Collinear or repeated corners may need fewer, hence no exact count.
        EXPECT_LE(idx.size(), (s.size() - 2) * 3);
    }
    EXPECT_TRUE(triangulate(std::vector<Vec2>{{0, 0}, {1, 1}}).empty());
    // A self-crossing bow tie gives some cover and returns.
    EXPECT_FALSE(triangulate(std::vector<Vec2>{{0, 0}, {1, 1}, {1, 0}, {0, 1}}).empty());
}

TEST(EngineShapes, RepeatedTexturesAreCutAtEachCopy) {
    std::vector<Vec2> tri = {{-0.3f, -0.2f}, {2.2f, 0.1f}, {0.4f, 1.7f}};
    std::vector<int> idx = {0, 1, 2};
    Mesh m = cutToCells(tri, idx, {1, 1});
    EXPECT_NEAR(meshArea(m.positions, m.indices), meshArea(tri, idx), 1e-4);
    for (std::size_t t = 0; t < m.indices.size(); t += 3) {
        Vec2 centre{0, 0};
        for (int k = 0; k < 3; ++k) centre += m.positions[static_cast<std::size_t>(m.indices[t + k])] / 3.0f;
        // The cell is taken from the centre because a corner may lie on the border: one at x = 1
        // would floor to cell 1 even for a triangle in cell 0.
        Vec2 cell = glm::floor(centre);
        for (int k = 0; k < 3; ++k) {
            auto i = static_cast<std::size_t>(m.indices[t + k]);
            Vec2 inCell = m.positions[i] - cell;
            EXPECT_NEAR(m.uvs[i].x, inCell.x, 1e-4);
            // v runs down from the top of the cell, so its bottom edge has v = 1.
            EXPECT_NEAR(m.uvs[i].y, 1 - inCell.y, 1e-4);
        }
    }
}

TEST(EngineShapes, ConcaveShapesFillOnlyTheirInside) {
    Stage s;
    auto& o = s.w.create("L");
    auto& shape =
        o.add<ShapeRenderer>(std::vector<Vec2>{{-4, -4}, {4, -4}, {4, -1}, {-1, -1}, {-1, 4}, {-4, 4}});
    shape.color = {1, 0, 0, 1};
    shape.outlineWidth = 0.4f;
    shape.outlineColor = {0, 0, 1, 1};
    Image im = s.frame();
    EXPECT_EQ(at(im, {-2.5f, 2}), red);
    EXPECT_EQ(at(im, {2, -2.5f}), red);
    EXPECT_EQ(at(im, {2, 2}), white) << "the notch";
    // x = -1 is the upright edge of the notch, so this point lies on the outline itself.
    EXPECT_EQ(at(im, {-1, 2}), blue) << "the outline";

    // Repeated over with a texture, the same inside shows the texture.
    shape.texture = createTexture(Image::filled(2, 2, toPixel({0, 1, 0, 1})), "grass");
    shape.color = colors::white;
    im = s.frame();
    EXPECT_EQ(at(im, {-2.5f, 2}), 0x00ff00u);
    EXPECT_EQ(at(im, {2, 2}), white);
}

TEST(EngineShapes, LinesHaveWidthAndRoundJoins) {
    Stage s;
    auto& line = s.w.create("Line").add<LineRenderer>();
    line.points = {{-4, -3, 0}, {3, -3, 0}, {3, 4, 0}};
    line.width = 1;
    line.color = {1, 0, 0, 1};
    Image im = s.frame();
    // With width 1 the first stretch covers y from -3.5 to -2.5, which holds the first two points
    // but not -2.2.
    EXPECT_EQ(at(im, {0, -3.3f}), red);
    EXPECT_EQ(at(im, {0, -2.7f}), red);
    EXPECT_EQ(at(im, {0, -2.2f}), white);
    // Measured from the joint at (3, -3), this point is 0.28 away and the next 0.64. The join
    // reaches half the width, 0.5, where a square corner would have covered both.
    EXPECT_EQ(at(im, {3.2f, -3.2f}), red) << "the outer corner is filled";
    EXPECT_EQ(at(im, {3.45f, -3.45f}), white) << "and rounded";
    EXPECT_EQ(at(im, {-4.3f, -3}), white) << "open ends are flat";
    line.roundEnds = true;
    EXPECT_EQ(at(s.frame(), {-4.3f, -3}), red);
}

TEST(EngineShapes, MeshesDrawTheirTrianglesOrNothingWhenMalformed) {
    Stage s;
    auto& mesh = s.w.create("Mesh").add<MeshRenderer>();
    mesh.vertices = {{-2, -2}, {2, -2}, {2, 2}};
    mesh.colors = {{0, 0, 1, 1}, {0, 0, 1, 1}, {0, 0, 1, 1}};
    mesh.indices = {0, 1, 2};
    EXPECT_EQ(at(s.frame(), {1, -1}), blue);
    // Index 3 is out of range for three vertices. The mesh then draws nothing at all and records
    // no error.
    mesh.indices = {0, 1, 3};
    EXPECT_EQ(at(s.frame(), {1, -1}), white);
    EXPECT_TRUE(s.w.errors().entries.empty());
}

TEST(EngineShapes, PaintedPicturesShowAfterApplyAndCamerasDrawIntoPictures) {
    Stage s;
    EditableTexture paint(10, 10, {1, 0, 0, 1});
    auto& o = s.w.create("Canvas");
    o.localScale = {40, 40, 1}; // 0.1 units wide, shown 4 units wide
    o.add<SpriteRenderer>(paint.sprite());
    EXPECT_EQ(at(s.frame(), {1, 1}), red);

    paint.fillRect(5, 0, 5, 5, {0, 0, 1, 1}); // the top right quarter
    // Rows count from the top, so (7, 2) lies in the painted quarter. The painted data changes at
    // once, the drawn picture only with apply().
    EXPECT_EQ(paint.pixel(7, 2), (Color{0, 0, 1, 1}));
    EXPECT_EQ(at(s.frame(), {1, 1}), red) << "not applied yet";
    paint.apply();
    Image im = s.frame();
    EXPECT_EQ(at(im, {1, 1}), blue);
    EXPECT_EQ(at(im, {-1, -1}), red);

    // The same view drawn into a picture of another size.
    Image shot = RenderTarget::renderToImage(*s.camera, 50, 50);
    // At half the size a unit is 5 pixels: (30, 20) is world (1, 1), (20, 30) is (-1, -1), and (2,
    // 2) lies outside the canvas, which ends 2 units from the middle.
    ASSERT_EQ(shot.width, 50);
    EXPECT_EQ(shot.at(30, 20) & 0xffffffu, blue);
    EXPECT_EQ(shot.at(20, 30) & 0xffffffu, red);
    EXPECT_EQ(shot.at(2, 2) & 0xffffffu, white);
}
