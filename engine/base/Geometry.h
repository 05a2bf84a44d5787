#pragma once
// Small value types and pure geometry. Space is y-up, origin bottom-left.
#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width * 0.5f; }
    float midY() const { return origin.y + size.height * 0.5f; }
    Vec2 center() const { return {midX(), midY()}; }
    bool empty() const { return size.width <= 0 || size.height <= 0; }
    // Edges count; an empty box contains nothing.
    bool containsPoint(Vec2 p) const;
    // Overlapping or touching boxes intersect; an empty box intersects nothing.
    bool intersectsRect(const Rect& o) const;
    bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    static constexpr Affine identity() { return {}; }
    bool operator==(const Affine&) const = default;
};

Vec2 apply(const Affine& t, Vec2 p);
// Returns t1 followed by t2 (apply t1 first, then t2).
Affine concat(const Affine& t1, const Affine& t2);
Affine invert(const Affine& t);
// Axis-aligned box around the four transformed corners of r.
Rect apply(const Affine& t, const Rect& r);

// A node's transform into its parent's space: translate to position, rotate
// (degrees, clockwise positive), scale, and shift by the anchor in content units.
Affine nodeToParent(Vec2 position, Vec2 anchor, Size content, float scaleX, float scaleY,
                    float rotationDegrees);

}  // namespace engine
