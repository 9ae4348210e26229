// Shared three-dimensional meshes drawn through a mesh filter, material parameters, and reading a
// texture's pixels back.
#include "engine/render/image_ops.h"
#include "engine/render/material.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/triangle_mesh.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::render;

namespace {

/// A world of 100 × 100 window pixels, 10 pixels to a unit, the origin in the middle, white behind.
struct Stage {
    Engine engine;
    World& w = engine.world();
    Renderer& renderer = engine.add<Renderer>();
    Stage() {
        screen().width = 100;
        screen().height = 100;
        auto& cam = w.create("Camera");
        cam.localPosition = {0, 0, -100};
        cam.add<Camera>().background = colors::white;
    }
    /// The colour at a world point, as 0xBBGGRR.
    std::uint32_t at(Vec2 world) {
        engine.step(1.0f / 60);
        engine.draw();
        Image im = renderer.capture();
        return im.at(int(50 + world.x * 10), int(50 - world.y * 10)) & 0xffffffu;
    }
};

constexpr std::uint32_t white = 0xffffff, green = 0x00ff00;

} // namespace

TEST(EngineTriangleMesh, NormalsAreUnitAreaWeightedAndBoundsHoldEveryVertex) {
    TriangleMesh m;
    // A square in the x-y plane, counter-clockwise seen from the front (−z), and a loose vertex.
    m.vertices = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}, {5, -1, 3}};
    m.triangles = {0, 1, 2, 0, 2, 3};
    m.recalculateNormals();
    m.recalculateBounds();
    ASSERT_EQ(m.normals.size(), 5u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(m.normals[i].z, 1, 1e-6f) << i;
        EXPECT_NEAR(glm::length(m.normals[i]), 1, 1e-6f) << i;
    }
    EXPECT_EQ(m.normals[4], Vec3(0, 0, 0));
    EXPECT_EQ(m.boundsMin, Vec3(0, -1, 0));
    EXPECT_EQ(m.boundsMax, Vec3(5, 2, 3));

    // A fold: the vertex on the crease leans towards the larger face.
    m.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 3}};
    m.triangles = {0, 1, 2, 0, 3, 1};
    m.recalculateNormals();
    EXPECT_GT(std::fabs(m.normals[0].y), std::fabs(m.normals[0].z));

    // Indices that name no vertex leave every normal zero, and nothing is drawn from them.
    m.triangles = {0, 1, 9};
    EXPECT_FALSE(m.valid());
    m.recalculateNormals();
    for (auto n : m.normals) EXPECT_EQ(n, Vec3(0, 0, 0));
    m.clear();
    m.recalculateBounds();
    EXPECT_TRUE(m.vertices.empty());
    EXPECT_EQ(m.boundsMax, Vec3(0, 0, 0));
}

TEST(EngineTriangleMesh, RendererDrawsItsFilterMeshByXAndYWithVertexColours) {
    Stage s;
    auto& o = s.w.create("Grid");
    auto mesh = std::make_shared<TriangleMesh>();
    mesh->vertices = {{-2, -2, 7}, {2, -2, 7}, {2, 2, -7}};
    mesh->colors = {{0, 1, 0, 1}, {0, 1, 0, 1}, {0, 1, 0, 1}};
    mesh->triangles = {0, 1, 2};
    o.add<MeshFilter>().mesh = mesh;
    o.add<MeshRenderer>();
    EXPECT_EQ(s.at({1, -1}), green);
    EXPECT_EQ(s.at({-1, 0.5f}), white);
    // Changing the shared mesh shows in the next frame; a broken one draws nothing.
    mesh->vertices[2] = {-2, 2, 0};
    EXPECT_EQ(s.at({-1, 0.5f}), green);
    mesh->triangles = {0, 1, 3};
    EXPECT_EQ(s.at({1, -1}), white);
    EXPECT_TRUE(s.w.errors().entries.empty());
}

TEST(EngineMaterial, HoldsOnlyTheParametersItWasMadeWith) {
    auto picture = createTexture(Image::filled(2, 2, 0xff0000ffu));
    Material m("blur", {{"_BlurSize", 1.0f}, {"_Color1", colors::white}, {"_MaskTex", TexturePtr{}}});
    EXPECT_EQ(m.name(), "blur");
    m.setFloat("_BlurSize", 2.5f);
    m.setColor("_Color1", {1, 0, 0, 1});
    m.setTexture("_MaskTex", picture);
    EXPECT_EQ(m.getFloat("_BlurSize"), 2.5f);
    EXPECT_EQ(m.getColor("_Color1"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.getTexture("_MaskTex"), picture);

    // A parameter it lacks stays missing; one of another kind stays as it was.
    m.setFloat("_Other", 4);
    EXPECT_FALSE(m.has("_Other"));
    EXPECT_EQ(m.getFloat("_Other"), 0);
    m.setFloat("_Color1", 3);
    EXPECT_EQ(m.getColor("_Color1"), (Color{1, 0, 0, 1}));
    EXPECT_EQ(m.getFloat("_Color1"), 0);
}

TEST(EngineMaterial, TexturePixelsReadBack) {
    Image im = Image::filled(3, 2, 0xff102030u);
    im.set(2, 1, 0x80405060u);
    auto texture = createTexture(im, "read", 1);
    EXPECT_EQ(pixelsOf(*texture).pixels, im.pixels);
    struct Foreign : Texture {};
    EXPECT_TRUE(pixelsOf(Foreign{}).empty());
}
