/*
 * Pure functions over their arguments and one constant table, so calls need no order and keep
 * nothing between them. The caller holds the rainbow's state and passes each result back in for
 * the next step. Colour lookups return a pointer into the static table, which stays valid and must
 * not be freed.
 */
#include "PaintRules.h"

#include <algorithm>
#include <cmath>

namespace {
// The three empty entries fill indices 0 to 2, so a pencil number indexes the table directly.
constexpr PaintColour kPencilColours[kPencilCount + 1] = {
    {},
    {},
    {},
    {235, 0, 0},
    {89, 100, 0},
    {100, 150, 236},
    {122, 0, 0},
    {208, 28, 112},
    {235, 138, 0},
    {231, 182, 1},
    {227, 206, 100},
    {0, 0, 0},
    {120, 236, 50},
    {32, 0, 236},
    {30, 146, 146},
    {38, 170, 208},
    {135, 36, 132},
    {177, 0, 236},
    {147, 40, 10},
    {235, 36, 132},
    {185, 133, 57},
    {222, 191, 163},
    {230, 231, 131},
    {122, 123, 124},
    {38, 43, 26},
};
}  // namespace

const PaintColour* pencilColourOf(int pencil) {
  if (pencil < kFirstColourPencil || pencil > kPencilCount) return nullptr;
  return &kPencilColours[pencil];
}

// Each phase pins two channels and moves the third. From (255, 0, 254) in phase 1, blue reaches
// 255 and the phase becomes 2, so the next step gives (254, 0, 255). A phase outside 1 to 6
// returns the state unchanged.
RainbowState rainbowStep(RainbowState s) {
  PaintColour& c = s.colour;
  switch (s.phase) {
    case 1:
      c = {255, 0, std::min(c.b + 1, 255)};
      if (c.b >= 255) s.phase = 2;
      break;
    case 2:
      c = {std::max(c.r - 1, 0), 0, 255};
      if (c.r <= 0) s.phase = 3;
      break;
    case 3:
      c = {0, std::min(c.g + 1, 255), 255};
      if (c.g >= 255) s.phase = 4;
      break;
    case 4:
      c = {0, 255, std::max(c.b - 1, 0)};
      if (c.b <= 0) s.phase = 5;
      break;
    case 5:
      c = {std::min(c.r + 1, 255), 255, 0};
      if (c.r >= 255) s.phase = 6;
      break;
    case 6:
      c = {255, std::max(c.g - 1, 0), 0};
      if (c.g <= 0) s.phase = 1;
      break;
    default:
      break;
  }
  return s;
}

std::vector<stage::Vec2> lineStamps(stage::Vec2 prev, stage::Vec2 cur) {
  const float d = cur.distance(prev);
  std::vector<stage::Vec2> points;
  if (!(d > 0) || !std::isfinite(d)) {  // also NaN: one stamp where the finger is
    points.push_back(cur);
    return points;
  }
  const int n0 = static_cast<int>(std::floor(d));
  points.reserve(static_cast<std::size_t>(n0) + 1);
  // For d = 2.5 the stamps lie 2, 1 and 0 from cur; the half unit left over is next to prev.
  for (int n = n0; n >= 0; --n) {
    const float t = static_cast<float>(n) / d;
    points.push_back(cur + (prev - cur) * t);
  }
  return points;
}

PinchResult pinchSticker(stage::Vec2 position, float oldScale, stage::Vec2 c1, stage::Vec2 c2, stage::Vec2 p1,
                         stage::Vec2 p2, float minScale, float maxScale) {
  const float now = c1.distance(c2);
  const float before = p1.distance(p2);
  const float ratio = (now <= 0 || before <= 0) ? 1.0f : now / before;
  const float scale = std::clamp(oldScale * ratio, minScale, maxScale);
  // Growth comes from the clamped scale: if the fingers double their distance but the scale stops
  // at 1.5 times, the offsets grow by 1.5 too. Otherwise the sticker would drift once its scale
  // hit a limit.
  const float grow = oldScale > 0 ? scale / oldScale : 1.0f;
  const stage::Vec2 a = c1 + (position - p1) * grow;
  const stage::Vec2 b = c2 + (position - p2) * grow;
  return {scale, (a + b) / 2};
}
