/*
 * Builds, combines and inverts 2D transforms and finds the box around a transformed rectangle.
 * Angles, determinants and inverses are computed in double and narrowed to float at the end.
 */
#include "stage/base/AffineTransform.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

AffineTransform AffineTransform::rotationClockwise(float degrees) {
  const double rad = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const float cs = static_cast<float>(std::cos(rad));
  const float sn = static_cast<float>(std::sin(rad));
  // Clockwise with y up: (1, 0) turns toward (0, -1).
  return {cs, -sn, sn, cs, 0, 0};
}

Rect AffineTransform::apply(const Rect& r) const {
  // Rotation can make any corner the outermost, so all four are needed. A 2 by 1 box at the origin
  // turned 90 degrees clockwise becomes x 0, y -2, width 1, height 2.
  const Vec2 p[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())), apply(Vec2(r.minX(), r.maxY())),
                     apply(Vec2(r.maxX(), r.maxY()))};
  float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
  for (const Vec2& q : p) {
    x0 = std::min(x0, q.x);
    x1 = std::max(x1, q.x);
    y0 = std::min(y0, q.y);
    y1 = std::max(y1, q.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

// Order matters: translating by (10, 0) and then doubling gives tx 20, the reverse gives tx 10.
AffineTransform AffineTransform::concat(const AffineTransform& n) const {
  return {a * n.a + b * n.c, a * n.b + b * n.d,          c * n.a + d * n.c,
          c * n.b + d * n.d, tx * n.a + ty * n.c + n.tx, tx * n.b + ty * n.d + n.ty};
}

namespace {

// In double: the float products of two large scales overflow where the double ones do not.
double determinant(double a, double b, double c, double d) { return a * d - b * c; }

}  // namespace

bool AffineTransform::isSingular() const {
  const double det = determinant(a, b, c, d);
  // An infinite or NaN determinant also counts as singular, as dividing by it gives no usable
  // inverse.
  return !std::isfinite(det) || std::fabs(det) < 1e-30;
}

AffineTransform AffineTransform::inverse() const {
  if (isSingular()) return {0, 0, 0, 0, kUnreachable, kUnreachable};
  const double da = a, db = b, dc = c, dd = d, dtx = tx, dty = ty;
  const double det = determinant(da, db, dc, dd);
  const double ia = dd / det, ib = -db / det, ic = -dc / det, id = da / det;
  // The offset is undone through the inverted matrix: scale 2 with tx 20 inverts to scale 0.5 with
  // tx -10, taking 22 back to 1.
  return {static_cast<float>(ia),
          static_cast<float>(ib),
          static_cast<float>(ic),
          static_cast<float>(id),
          static_cast<float>(-(ia * dtx + ic * dty)),
          static_cast<float>(-(ib * dtx + id * dty))};
}

}  // namespace stage
