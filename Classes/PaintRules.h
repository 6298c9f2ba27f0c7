#pragma once
// The arithmetic of the paint scene, kept apart from the scene so it can be checked on its own:
// the pencil colours, one step of the rainbow, the stamp points of a stroke and a sticker's pinch.
//
//   RainbowState s{{255, 0, 0}, 1};
//   s = rainbowStep(s);                          // (255, 0, 1), phase 1
//   for (Vec2 p : lineStamps(prev, cur)) ...     // 1 unit apart, the last exactly at cur
#include <vector>

#include "stage/base/Vec2.h"

struct PaintColour {
  int r = 0, g = 0, b = 0;
  bool operator==(const PaintColour&) const = default;
};

// Pencils 1 and 2 are the eraser and the multicolour pencil; 3 to 24 each stand for one colour.
inline constexpr int kPencilCount = 24;
inline constexpr int kFirstColourPencil = 3;
// The colour of pencil `pencil` (3 to 24), or null for any other number.
const PaintColour* pencilColourOf(int pencil);

// The rainbow runs red, magenta, blue, cyan, green, yellow and back to red, one channel one unit per
// step: 6 * 255 = 1530 steps round.
struct RainbowState {
  PaintColour colour{255, 0, 0};
  int phase = 1;  // 1 to 6
};
RainbowState rainbowStep(RainbowState state);

// The stamps of a stroke from prev to cur: at distances floor(d), floor(d) - 1, ..., 0 from cur
// towards prev, so 1 unit apart and the last exactly at cur. A stroke of length 0 is one stamp at cur.
std::vector<stage::Vec2> lineStamps(stage::Vec2 prev, stage::Vec2 cur);

// Two fingers on a sticker: the scale follows the change of their distance (kept within
// [minScale, maxScale]) and the sticker moves so that it stays under both fingers.
struct PinchResult {
  float scale;
  stage::Vec2 position;
};
PinchResult pinchSticker(stage::Vec2 position, float oldScale, stage::Vec2 c1, stage::Vec2 c2, stage::Vec2 p1,
                         stage::Vec2 p2, float minScale, float maxScale);
