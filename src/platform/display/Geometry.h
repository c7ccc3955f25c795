/*
 * Plain value types for positions, boxes and affine transforms, whose operations return new values
 * and leave their operands unchanged. A box with a non-positive width or height counts as empty,
 * and it drops out of unions and transforms instead of stretching them.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace vt {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

// An axis-aligned rectangle; width or height of 0 makes it empty.
struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rectangle&) const = default;
  double left() const { return x; }
  double top() const { return y; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool isEmpty() const { return width <= 0 || height <= 0; }
  // The left and top edges belong to the rectangle, the right and bottom edges do not. With x 0
  // and width 10, a px of 0 is inside and 10 is outside, so two boxes side by side never both
  // claim a point on their shared edge.
  bool contains(double px, double py) const { return px >= x && px < right() && py >= y && py < bottom(); }

  // The smallest rectangle holding both; an empty side does not count.
  Rectangle united(const Rectangle& other) const {
    if (isEmpty()) return other;
    if (other.isEmpty()) return *this;
    const double l = std::min(x, other.x), t = std::min(y, other.y);
    return {l, t, std::max(right(), other.right()) - l, std::max(bottom(), other.bottom()) - t};
  }
  Rectangle intersected(const Rectangle& other) const {
    const double l = std::max(x, other.x), t = std::max(y, other.y);
    const double r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
    // Boxes that merely touch have no overlap: for 0..10 and 10..20 both l and r are 10. The
    // result is then the default rectangle at 0,0, so its position carries no meaning.
    if (r <= l || b <= t) return {};
    return {l, t, r - l, b - t};
  }
  Rectangle inflated(double dx, double dy) const { return {x - dx, y - dy, width + 2 * dx, height + 2 * dy}; }
};

// A 2D affine transform: (x, y) -> (a*x + c*y + tx, b*x + d*y + ty).
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  bool operator==(const Matrix&) const = default;

  static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Matrix scaling(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }

  // This transform followed by `then`.
  Matrix concat(const Matrix& then) const {
    // Order matters: scaling by 2 followed by a translation of 10 takes x = 3 to 16, the other way
    // round to 26.
    return {a * then.a + b * then.c,          a * then.b + b * then.d,
            c * then.a + d * then.c,          c * then.b + d * then.d,
            tx * then.a + ty * then.c + then.tx, tx * then.b + ty * then.d + then.ty};
  }
  Matrix inverted() const {
    const double det = a * d - b * c;
    // A scale of 0 makes the determinant 0 and leaves nothing to invert. This avoids the division
    // and gives a matrix that sends all points to (-tx, -ty).
    if (det == 0) return {0, 0, 0, 0, -tx, -ty};
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The bounding box of a transformed rectangle.
  Rectangle apply(const Rectangle& r) const {
    if (r.isEmpty()) return {};
    // All four corners are needed because a rotation can make any of them the extreme one. A
    // quarter turn (a 0, b 1, c -1, d 0) takes the box 0,0,10,20 to -20,0,20,10.
    const Point corners[4] = {apply(Point{r.x, r.y}), apply(Point{r.right(), r.y}), apply(Point{r.x, r.bottom()}),
                              apply(Point{r.right(), r.bottom()})};
    double l = corners[0].x, t = corners[0].y, rr = l, bb = t;
    for (const Point& p : corners) {
      l = std::min(l, p.x);
      t = std::min(t, p.y);
      rr = std::max(rr, p.x);
      bb = std::max(bb, p.y);
    }
    return {l, t, rr - l, bb - t};
  }
};

}  // namespace vt
