#pragma once
/// Geometry for drawn shapes: cutting polygons into triangles, cutting triangles along a texture's
/// repeats (texture coordinates must stay within one copy), and stroking lines with round joins.

#include "engine/render/draw_list.h"

#include <span>
#include <vector>

namespace engine::render {

/// Triangles (as indices into `points`) covering a simple polygon, convex or not, in either winding.
/// Repeated and collinear points are allowed; a self-crossing outline gives some cover, never a fault.
std::vector<int> triangulate(std::span<const Vec2> points);

/// A triangle mesh with texture coordinates.
struct Mesh {
    std::vector<Vec2> positions;
    std::vector<Vec2> uvs;
    std::vector<int> indices;
};

/// Cuts the triangles so that each lies within one cell of a grid of `cell` size anchored at the
/// origin; each vertex's uv is its place within its cell (v down from the cell's top).
Mesh cutToCells(std::span<const Vec2> positions, std::span<const int> indices, Vec2 cell);

/// How a stroke ends when it does not close.
struct Stroke {
    float width = 1; ///< window pixels
    Color color = colors::white;
    bool loop = false;
    bool roundEnds = false;
};

/// Appends a polyline through `points` (window pixels) as flat triangles, with round joins.
void strokePolyline(std::span<const Vec2> points, const Stroke& stroke, std::vector<Vertex>& vertices,
                    std::vector<int>& indices);

} // namespace engine::render
