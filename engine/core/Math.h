/*
 * Small value types for positions, colours and rectangles, in plain float arithmetic with no
 * checks on the values passed in. Interpolation uses one formula throughout, a + (b - a) * t. It
 * does not clamp t, so a caller that must stay between the two ends passes t through math::Clamp01
 * first.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine
{

struct Vector2
{
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    // Exact comparison of both fields, with no tolerance: two sums that agree on paper may differ
    // in the last bit and compare unequal.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Length(); }
    // A t outside 0 to 1 overshoots: from (0, 0) to (10, 0), t = 1.5 gives (15, 0).
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
};

/// A colour as four floats from 0 to 1.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    // White with zero alpha, so a fade from White() changes the alpha alone: halfway is (1, 1, 1,
    // 0.5), with no darkening.
    static constexpr Color Clear() { return {1, 1, 1, 0}; }
    /// From 8-bit channels (0–255).
    static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255)
    {
        // 255 maps to exactly 1 and 51 to 0.2; values outside the byte range are not clamped.
        return {static_cast<float>(red) / 255, static_cast<float>(green) / 255,
                static_cast<float>(blue) / 255, static_cast<float>(alpha) / 255};
    }
    static constexpr Color Lerp(Color x, Color y, float t)
    {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
    }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// Axis-aligned rectangle: position is the lower-left corner in world units (y up) or the top-left in
/// pixels (y down), as the owner documents.
struct Rect
{
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr bool Contains(Vector2 p) const
    {
        // All four edges count as inside, so a point on the shared edge of two touching rectangles
        // is in both. It holds for y up and y down alike, since (x, y) is the corner with the
        // smallest coordinates in either case.
        return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
    }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
};

namespace math
{
inline float Clamp01(float v)
{
    return std::clamp(v, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}
constexpr float DegToRad = 3.14159265358979f / 180.0f;
} // namespace math

} // namespace engine
