/*
 * Provides the value types for 2D positions, boxes and affine transforms. Rectangles are a corner
 * plus a size, with y growing from top to bottom. Matrices compose right to left, and mapping a
 * rectangle yields an upright box around its transformed corners.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  float left() const { return x; }
  float top() const { return y; }
  float right() const { return x + width; }
  float bottom() const { return y + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  // The right and bottom edges are outside, so rectangles side by side never both claim a point: a
  // 10 wide box at 0 holds x = 0 but not x = 10.
  bool contains(Point p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  Point center() const { return {x + width / 2, y + height / 2}; }

  // The smallest rectangle holding both; an empty rectangle adds nothing.
  Rect united(const Rect& o) const {
    // A rectangle is skipped only if both sides are zero. One of 10 x 0 still stretches the
    // result.
    if (empty() && width == 0 && height == 0) return o;
    if (o.width == 0 && o.height == 0) return *this;
    float l = std::min(x, o.x), t = std::min(y, o.y);
    float r = std::max(right(), o.right()), b = std::max(bottom(), o.bottom());
    return {l, t, r - l, b - t};
  }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  // this * o: applies o first, then this.
  Matrix operator*(const Matrix& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }

  Matrix inverted() const {
    float det = a * d - b * c;
    // A matrix that flattens the plane, such as a scale of 0, has no inverse. The all-zero result
    // sends every point to (0, 0) and avoids dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0};
    float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    // The offset is undone through the inverted linear part: scale 2 with tx 10 gives scale 0.5
    // with tx -5, so 4 goes to 18 and back to 4.
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }

  // The bounds of a rectangle after this transform.
  Rect transform(const Rect& r) const {
    // All four corners are needed because a rotation can make any of them the extreme. A quarter
    // turn (a 0, b 1, c -1, d 0) takes {0, 0, 4, 2} to {-2, 0, 2, 4}.
    Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}), apply({r.right(), r.bottom()})};
    float l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
    for (auto& q : p) {
      l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace engine
