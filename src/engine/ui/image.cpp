/*
 * Builds the quads and triangles that show a sprite in a rectangle. `drawInto` fades the colour,
 * fits the box to the sprite's shape if asked, and hands both box and texture mapping to the
 * builder for the image's type. The builders work in local space with y upwards and name places on
 * the sprite as fractions from its bottom left, which `SpriteUv` turns into texture coordinates.
 * They all add to one mesh, which goes to the draw list at the end with the sprite's texture, or
 * with none.
 */
#include "engine/ui/image.h"

#include "engine/render/draw_list.h"
#include "engine/ui/detail/mesh.h"
#include "engine/ui/rect.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

/// Maps fractions of the sprite (from its bottom left) to texture coordinates.
struct SpriteUv {
    // Texture v runs downwards, hence 1 at the bottom. These defaults cover the whole texture and
    // stay in force when there is no sprite or no usable texture size.
    Vec2 lo{0, 1}, hi{1, 0}; ///< at the sprite's bottom left and top right

    explicit SpriteUv(const render::Sprite* s) {
        if (!s || !s->texture || s->texture->width <= 0 || s->texture->height <= 0) return;
        float tw = static_cast<float>(s->texture->width), th = static_cast<float>(s->texture->height);
        // A 64 x 64 sprite at x 64, y 0 of a 256 x 256 texture gets lo (0.25, 0.25) and hi (0.5,
        // 0).
        lo = {s->x / tw, (s->y + s->height) / th};
        hi = {(s->x + s->width) / tw, s->y / th};
    }
    Vec2 at(Vec2 f) const { return lo + (hi - lo) * f; }
};

Box fitAspect(Box b, const render::Sprite& s) {
    if (s.width <= 0 || s.height <= 0 || b.size.x <= 0 || b.size.y <= 0) return b;
    float aspect = s.width / s.height;
    // The side with room to spare is cut down: a square sprite in a 200 x 100 box becomes 100 x
    // 100. The early return above keeps both divisions away from zero.
    Vec2 size =
        b.size.x / b.size.y > aspect ? Vec2{b.size.y * aspect, b.size.y} : Vec2{b.size.x, b.size.x / aspect};
    return {b.center() - size * 0.5f, size};
}

void simple(detail::Mesh& m, Box b, const SpriteUv& uv) {
    m.quad(b.min, b.max(), uv.at({0, 0}), uv.at({1, 1}));
}

void sliced(detail::Mesh& m, Box b, const render::Sprite& s, const SpriteUv& uv) {
    float l = s.border.x, bo = s.border.y, r = s.border.z, t = s.border.w;
    // These cuts in the sprite are taken before the borders may shrink below, so a squeezed corner
    // still shows the whole of its border art.
    float fx[4] = {0, s.width > 0 ? l / s.width : 0, s.width > 0 ? 1 - r / s.width : 1, 1};
    float fy[4] = {0, s.height > 0 ? bo / s.height : 0, s.height > 0 ? 1 - t / s.height : 1, 1};
    // Borders wider than the rectangle shrink together.
    if (l + r > b.size.x && l + r > 0) {
        // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each. The middle column
        // then has no width, and the two sides meet without overlapping.
        float k = b.size.x / (l + r);
        l *= k;
        r *= k;
    }
    if (bo + t > b.size.y && bo + t > 0) {
        float k = b.size.y / (bo + t);
        bo *= k;
        t *= k;
    }
    float xs[4] = {b.min.x, b.min.x + l, b.max().x - r, b.max().x};
    float ys[4] = {b.min.y, b.min.y + bo, b.max().y - t, b.max().y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i)
            m.quad({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, uv.at({fx[i], fy[j]}),
                   uv.at({fx[i + 1], fy[j + 1]}));
}

void tiled(detail::Mesh& m, Box b, const render::Sprite& s, const SpriteUv& uv) {
    Vec2 tile{s.width, s.height};
    if (tile.x <= 0 || tile.y <= 0) return simple(m, b, uv);
    // A tiny sprite over a large rectangle: fewer, larger tiles rather than a flood of triangles.
    constexpr float maxTiles = 4096;
    float count = std::ceil(b.size.x / tile.x) * std::ceil(b.size.y / tile.y);
    // Scaling both sides by the root divides the count by about count / maxTiles. For 16384 tiles
    // the factor is 2, which leaves about 4096.
    if (count > maxTiles) tile *= std::sqrt(count / maxTiles);
    for (float y = b.min.y; y < b.max().y; y += tile.y) {
        // Tiles start at the bottom left. The last one in a row or column is cut at the edge, and
        // its texture range is cut by the same share, so the picture is not squeezed.
        float h = std::min(tile.y, b.max().y - y);
        for (float x = b.min.x; x < b.max().x; x += tile.x) {
            float w = std::min(tile.x, b.max().x - x);
            m.quad({x, y}, {x + w, y + h}, uv.at({0, 0}), uv.at({w / tile.x, h / tile.y}));
        }
    }
}

void filled(detail::Mesh& m, Box b, const SpriteUv& uv, Image::FillMethod method, Image::FillOrigin origin,
            float amount, bool clockwise) {
    amount = clamp01(amount);
    if (amount <= 0) return;
    using O = Image::FillOrigin;
    if (method == Image::FillMethod::Horizontal) {
        // The rectangle and the texture range are cut by the same amount, so filling uncovers the
        // picture instead of stretching it.
        float w = b.size.x * amount;
        if (origin == O::Right)
            m.quad({b.max().x - w, b.min.y}, b.max(), uv.at({1 - amount, 0}), uv.at({1, 1}));
        else
            m.quad(b.min, {b.min.x + w, b.max().y}, uv.at({0, 0}), uv.at({amount, 1}));
        return;
    }
    if (method == Image::FillMethod::Vertical) {
        float h = b.size.y * amount;
        if (origin == O::Top)
            m.quad({b.min.x, b.max().y - h}, b.max(), uv.at({0, 1 - amount}), uv.at({1, 1}));
        else
            m.quad(b.min, {b.max().x, b.min.y + h}, uv.at({0, 0}), uv.at({1, amount}));
        return;
    }
    // A full turn needs no fan, since one quad shows the same picture.
    if (amount >= 1) return simple(m, b, uv);
    // A fan from the centre. Angles are taken on the rectangle squashed to a square, so that a quarter
    // fill covers a quarter of it whatever its shape.
    float start = origin == O::Right ? 0.0f : origin == O::Top ? 90.0f : origin == O::Left ? 180.0f : -90.0f;
    // Angles grow anticlockwise from the right, so a clockwise sweep is negative.
    float sweep = 360 * amount * (clockwise ? -1.0f : 1.0f);
    std::vector<float> angles{start};
    // The fan needs a vertex at each corner it passes, or its outer edge would cut the corner off.
    // Corners lie at 45 degrees plus multiples of 90, and only those strictly inside the sweep are
    // added. A clockwise half from the top (start 90, sweep -180) gives 90, 45, -45, -90.
    if (sweep > 0)
        for (float a = 45 + 90 * std::floor((start - 45) / 90 + 1); a < start + sweep; a += 90)
            angles.push_back(a);
    else
        for (float a = 45 + 90 * std::ceil((start - 45) / 90 - 1); a > start + sweep; a -= 90)
            angles.push_back(a);
    angles.push_back(start + sweep);

    auto point = [&](float degrees) {
        float r = degrees * 3.14159265358979f / 180.0f;
        Vec2 d{std::cos(r), std::sin(r)};
        // Dividing by the larger part pushes the direction out from the circle to the edge of the
        // square from -1 to 1: 45 degrees becomes (1, 1), the top right corner.
        d /= std::max(std::fabs(d.x), std::fabs(d.y));
        Vec2 f = (d + Vec2{1, 1}) * 0.5f;
        return m.vertex(b.min + f * b.size, uv.at(f));
    };
    int centre = m.vertex(b.center(), uv.at({0.5f, 0.5f}));
    int previous = point(angles[0]);
    for (std::size_t i = 1; i < angles.size(); ++i) {
        int next = point(angles[i]);
        m.triangle(centre, previous, next);
        previous = next;
    }
}

} // namespace

void Image::setNativeSize() {
    if (sprite_) rect().setSize({sprite_->width, sprite_->height});
}

void Image::drawInto(render::DrawList& list, const Affine& toWindow, float alpha, const Box& box) {
    Box b = box;
    Color c = color;
    c.a *= alpha;
    detail::Mesh m(toWindow, c);
    const render::Sprite* s = sprite_.get();
    SpriteUv uv(s);
    bool keepShape = preserveAspect && s && (type == Type::Simple || type == Type::Filled);
    if (keepShape) b = fitAspect(b, *s);

    switch (type) {
    case Type::Sliced:
        // With no border the nine parts would come down to the same single quad.
        if (s && s->border != Vec4{0, 0, 0, 0})
            sliced(m, b, *s, uv);
        else
            simple(m, b, uv);
        break;
    case Type::Tiled:
        if (s)
            tiled(m, b, *s, uv);
        else
            simple(m, b, uv);
        break;
    case Type::Filled:
        filled(m, b, uv, fillMethod, fillOrigin, fillAmount, fillClockwise);
        break;
    case Type::Simple:
        simple(m, b, uv);
        break;
    }
    m.drawInto(list, s ? s->texture : nullptr);
}

} // namespace engine::ui
