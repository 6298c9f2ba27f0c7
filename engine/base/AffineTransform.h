#pragma once
// A 2D affine transform:  x' = a*x + c*y + tx,  y' = b*x + d*y + ty.
// `A.concat(B)` is "apply A, then B". Rotation angles are in degrees, positive clockwise (y up).
//
//   auto t = AffineTransform::translation(10, 0).concat(AffineTransform::scaling(2, 2));
//   Vec2 p = t.apply({1, 1});   // (22, 2)
#include "stage/base/Rect.h"
#include "stage/base/Vec2.h"

namespace stage {

struct AffineTransform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static constexpr AffineTransform identity() { return {}; }
  static AffineTransform translation(float x, float y) { return {1, 0, 0, 1, x, y}; }
  static AffineTransform scaling(float sx, float sy) { return {sx, 0, 0, sy, 0, 0}; }
  static AffineTransform rotationClockwise(float degrees);

  Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // The axis-aligned box of the transformed rectangle.
  Rect apply(const Rect& r) const;
  // this first, then `next`.
  AffineTransform concat(const AffineTransform& next) const;
  // The inverse; a singular transform (a zero scale) has none, and gets one that sends every point
  // to kUnreachable, a point no on-screen or parked box contains.
  AffineTransform inverse() const;
  bool isSingular() const;

  static constexpr float kUnreachable = 1.0e12f;
  bool operator==(const AffineTransform&) const = default;
};

}  // namespace stage
