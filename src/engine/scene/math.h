#pragma once
/// Vectors and colours. Space is y up, angles in degrees counter-clockwise, smaller z in front.

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;

/// Colours are floats 0..1 (not clamped until drawn).
using Color = glm::vec4;

namespace colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
} // namespace colors

/// A colour from "#rrggbb" or "#rrggbbaa"; throws on anything else.
Color hex(const char* text);

/// A 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty; z is carried apart.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;

    static Affine trs(Vec3 position, float degrees, Vec3 scale);
    Affine operator*(const Affine& local) const;
    Vec3 apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }
    Vec2 applyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    /// The inverse; a transform with a zero scale maps everything to its origin instead of failing.
    Affine inverse() const;
    float determinant() const { return a * d - b * c; }
};

inline float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(Vec3 a, Vec3 b, float t) { return a + (b - a) * clamp01(t); }
inline Color lerp(Color a, Color b, float t) { return a + (b - a) * clamp01(t); }

} // namespace engine
