#pragma once
// Triangles in a graphic's local space gathered for one draw: each point goes to window pixels as it
// is added.

#include "engine/render/draw_list.h"

#include <vector>

namespace engine::ui::detail {

class Mesh {
public:
    // The buffers of the last mesh are taken over, so that the graphics of a frame share one
    // allocation rather than making their own.
    Mesh(const Affine& toWindow, Color color)
        : toWindow_(toWindow), color_(color), vertices_(std::move(spare().vertices)),
          indices_(std::move(spare().indices)) {
        vertices_.clear();
        indices_.clear();
        // Room for a sliced picture, the most that most graphics make, so that it grows at most once.
        vertices_.reserve(36);
        indices_.reserve(54);
    }
    ~Mesh() {
        spare().vertices = std::move(vertices_);
        spare().indices = std::move(indices_);
    }
    Mesh(const Mesh&) = delete;
    Mesh& operator=(const Mesh&) = delete;

    int vertex(Vec2 local, Vec2 uv) {
        Vec3 w = toWindow_.apply({local.x, local.y, 0});
        vertices_.push_back({{w.x, w.y}, color_, uv});
        return static_cast<int>(vertices_.size()) - 1;
    }
    void triangle(int a, int b, int c) {
        indices_.push_back(a);
        indices_.push_back(b);
        indices_.push_back(c);
    }
    /// An upright rectangle from `lo` to `hi` (local), with the texture coordinates at those corners.
    void quad(Vec2 lo, Vec2 hi, Vec2 uvLo, Vec2 uvHi) {
        if (hi.x <= lo.x || hi.y <= lo.y) return;
        int a = vertex({lo.x, hi.y}, {uvLo.x, uvHi.y});
        int b = vertex(hi, uvHi);
        int c = vertex({hi.x, lo.y}, {uvHi.x, uvLo.y});
        int d = vertex(lo, uvLo);
        triangle(a, b, c);
        triangle(a, c, d);
    }
    void drawInto(render::DrawList& list, const render::TexturePtr& texture) {
        if (!indices_.empty()) list.triangles(texture, vertices_, indices_);
    }
    std::size_t size() const { return indices_.size(); }

private:
    struct Buffers {
        std::vector<render::Vertex> vertices;
        std::vector<int> indices;
    };
    /// One set per thread: a mesh made while another is alive simply makes its own.
    static Buffers& spare() {
        thread_local Buffers buffers;
        return buffers;
    }

    Affine toWindow_;
    Color color_;
    std::vector<render::Vertex> vertices_;
    std::vector<int> indices_;
};

} // namespace engine::ui::detail
