#pragma once
/// Triangles set from code: local positions, texture coordinates, colours and indices, with a texture
/// (or flat colour) and a tint over all. With no vertices of its own it draws its object's mesh
/// filter's mesh, by each vertex's x and y.

#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/scene/tint.h"

#include <vector>

namespace engine::render {

class MeshRenderer : public Drawable, public Tintable {
public:
    std::vector<Vec2> vertices; ///< local units
    std::vector<Vec2> uvs;      ///< one per vertex, 0..1 (clamped); missing ones are 0
    std::vector<Color> colors;  ///< one per vertex; missing ones are white
    std::vector<int> indices;   ///< three per triangle; a mesh with an index out of range draws nothing
    TexturePtr texture;
    Color color = engine::colors::white;
    MaterialPtr material; ///< the values its look reads; may be null

    Color tint() const override { return color; }
    void setTint(Color c) override { color = c; }

    void draw(DrawList& list, const DrawContext& context, const Affine& toWindow) override;
};

} // namespace engine::render
