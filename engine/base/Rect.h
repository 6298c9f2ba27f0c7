#pragma once
// An axis-aligned rectangle: origin (bottom-left corner) and size. Both tests are inclusive: a point
// on an edge is inside, and rectangles that share only an edge or a corner intersect.
//
//   Rect box = sprite->boundingBox();
//   if (box.containsPoint(touchPoint)) ...
//   if (a.intersectsRect(b)) ...
#include "stage/base/Size.h"
#include "stage/base/Vec2.h"

namespace stage {

struct Rect {
  Vec2 origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}

  constexpr float minX() const { return origin.x; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float midX() const { return origin.x + size.width / 2; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr float midY() const { return origin.y + size.height / 2; }

  constexpr bool containsPoint(Vec2 p) const {
    return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
  }
  constexpr bool intersectsRect(const Rect& o) const {
    return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
  }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace stage
