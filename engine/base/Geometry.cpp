/*
 * Box tests and affine maths, all pure functions of their arguments. The Rect overload of apply
 * sends each corner through the Vec2 one, and nodeToParent builds a matrix in the same layout, so
 * its results can be passed to concat and invert.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace engine {

bool Rect::containsPoint(Vec2 p) const {
    if (empty()) return false;
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
}

bool Rect::intersectsRect(const Rect& o) const {
    if (empty() || o.empty()) return false;
    // Strict comparisons keep touching boxes intersecting: edges both at 10 do not separate them.
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
}

Vec2 apply(const Affine& t, Vec2 p) {
    return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

Affine concat(const Affine& t1, const Affine& t2) {
    return {t1.a * t2.a + t1.b * t2.c,       t1.a * t2.b + t1.b * t2.d,
            t1.c * t2.a + t1.d * t2.c,       t1.c * t2.b + t1.d * t2.d,
            t1.tx * t2.a + t1.ty * t2.c + t2.tx, t1.tx * t2.b + t1.ty * t2.d + t2.ty};
}

Affine invert(const Affine& t) {
    float det = t.a * t.d - t.b * t.c;
    // A zero scale has no inverse; the all-zero result sends every point to (0, 0).
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float k = 1.0f / det;
    return {k * t.d, -k * t.b, -k * t.c, k * t.a, k * (t.c * t.ty - t.d * t.tx), k * (t.b * t.tx - t.a * t.ty)};
}

Rect apply(const Affine& t, const Rect& r) {
    Vec2 p[4] = {apply(t, {r.minX(), r.minY()}), apply(t, {r.maxX(), r.minY()}),
                 apply(t, {r.minX(), r.maxY()}), apply(t, {r.maxX(), r.maxY()})};
    // Starts from a real corner, since starting from zero would always pull the origin into the
    // box.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

Affine nodeToParent(Vec2 position, Vec2 anchor, Size content, float scaleX, float scaleY,
                    float rotationDegrees) {
    // Clockwise rotation in a y-up space.
    double rad = -double(rotationDegrees) * M_PI / 180.0;
    float cs = float(std::cos(rad)), sn = float(std::sin(rad));
    float ax = anchor.x * content.width, ay = anchor.y * content.height;
    Affine t;
    t.a = cs * scaleX;
    t.b = sn * scaleX;
    t.c = -sn * scaleY;
    t.d = cs * scaleY;
    // Solves for the translation that lands the anchor on position. With position.x 200, anchor.x
    // 0.5, width 100, scale 2 and no rotation, ax is 50 and tx is 100, so 50 maps back to 200.
    t.tx = position.x - (t.a * ax + t.c * ay);
    t.ty = position.y - (t.b * ax + t.d * ay);
    return t;
}

}  // namespace engine
