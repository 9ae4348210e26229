/*
 * Parses hex colours, and builds, composes and inverts 2D affine transforms whose z is a plain
 * offset beside the 2x2 part.
 */
#include "engine/scene/math.h"

#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

namespace engine {

namespace {
int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9') return ch - '0';
    if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
    return -1;
}
} // namespace

Color hex(const char* text) {
    std::size_t n = text ? std::strlen(text) : 0;
    if (n != 7 && n != 9) throw std::invalid_argument(std::string("not a colour: ") + (text ? text : ""));
    if (text[0] != '#') throw std::invalid_argument(std::string("not a colour: ") + text);
    // Alpha stays 1 for the seven-character form: "#ff8000" gives 1, 128/255 (about 0.5), 0 and 1.
    float parts[4] = {1, 1, 1, 1};
    for (std::size_t i = 1, k = 0; i < n; i += 2, ++k) {
        int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) throw std::invalid_argument(std::string("not a colour: ") + text);
        parts[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Affine Affine::trs(Vec3 position, float degrees, Vec3 scale) {
    // Most things are not turned: the same numbers as below, without the sine and cosine.
    if (degrees == 0)
        return {scale.x, 0.0f * scale.x, -0.0f * scale.y, scale.y, position.x, position.y, position.z};
    float rad = degrees * 3.14159265358979f / 180.0f;
    float cs = std::cos(rad), sn = std::sin(rad);
    // Scale acts first, then the turn, then the move: 90 degrees with scale (2, 1) sends (1, 0) to
    // about (0, 2) before the move. `scale.z` is not kept.
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y, position.z};
}

// The right-hand transform acts first, so parent times local takes a child's point into the space
// around the parent.
Affine Affine::operator*(const Affine& l) const {
    return {a * l.a + c * l.b,        b * l.a + d * l.b,        a * l.c + c * l.d, b * l.c + d * l.d,
            a * l.tx + c * l.ty + tx, b * l.tx + d * l.ty + ty, tz + l.tz};
}

Affine Affine::inverse() const {
    float det = determinant();
    if (std::fabs(det) < 1e-12f || !std::isfinite(det)) {
        // A flattened transform covers no area: send every point far away so that nothing hits it.
        return {0, 0, 0, 0, 1e30f, 1e30f, -tz};
    }
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The new offset is the old one sent through the inverted 2x2 part and negated: scale 2 with
    // `tx` 6 gives 0.5 and -3, so x 10 goes back to 2.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
}

} // namespace engine
