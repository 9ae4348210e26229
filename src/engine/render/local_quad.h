#pragma once
/// Drawing axis-aligned rectangles of an object's local space (y up) through its window mapping.

#include "engine/render/draw_list.h"

namespace engine::render {

/// A rectangle in local units, and the part of the texture on it (v from the top of the texture).
struct LocalQuad {
    float left, bottom, right, top;
    float u0 = 0, vTop = 0, u1 = 1, vBottom = 1;
};

inline Vec2 mapPoint(const Affine& m, Vec2 p) {
    return {m.a * p.x + m.c * p.y + m.tx, m.b * p.x + m.d * p.y + m.ty};
}

inline void drawLocalQuad(DrawList& list, const TexturePtr& texture, const Affine& toWindow,
                          const LocalQuad& q, Color color) {
    const Vec2 corners[4] = {mapPoint(toWindow, {q.left, q.top}), mapPoint(toWindow, {q.right, q.top}),
                             mapPoint(toWindow, {q.right, q.bottom}), mapPoint(toWindow, {q.left, q.bottom})};
    const Vec2 uvs[4] = {{q.u0, q.vTop}, {q.u1, q.vTop}, {q.u1, q.vBottom}, {q.u0, q.vBottom}};
    list.quad(texture, corners, uvs, color);
}

} // namespace engine::render
