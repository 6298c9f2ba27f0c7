// The paint scene's arithmetic on its own: the rainbow cycle, the stamps of a stroke, the pinch, the
// scrolling menu's tap rule and the strip's decision at lift.
#include <gtest/gtest.h>

#include <cmath>

#include "OrvoScrollview.h"
#include "PaintRules.h"

namespace {

using stage::Vec2;

// Six phases of 255 steps each move one channel between 0 and 255, so a lap takes 1530 steps: blue
// up, red down, green up, blue down, red up, green down. The phase advances on the very step that
// reaches the limit: step 255 gives (255, 0, 255) and is already in phase 2.
TEST(PaintRules, RainbowCycle) {
  struct Case {
    int steps;
    PaintColour colour;
    int phase;
  };
  const Case cases[] = {
      {0, {255, 0, 0}, 1},    {1, {255, 0, 1}, 1},     {255, {255, 0, 255}, 2}, {256, {254, 0, 255}, 2},
      {510, {0, 0, 255}, 3},  {765, {0, 255, 255}, 4}, {1020, {0, 255, 0}, 5},  {1275, {255, 255, 0}, 6},
      {1529, {255, 1, 0}, 6}, {1530, {255, 0, 0}, 1},  {3060, {255, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.steps);
    // A fresh state for each case keeps the step counts absolute; the 0-step case pins the default
    // as red in phase 1.
    RainbowState s;
    for (int i = 0; i < c.steps; ++i) s = rainbowStep(s);
    EXPECT_EQ(s.colour, c.colour);
    EXPECT_EQ(s.phase, c.phase);
  }
}

TEST(PaintRules, PencilColours) {
  // Pencils 1 and 2, the eraser and the rainbow, have no fixed colour, so a null result is normal
  // and has to be tested for.
  EXPECT_EQ(pencilColourOf(1), nullptr);
  EXPECT_EQ(pencilColourOf(2), nullptr);
  // 25 and 0 lie just outside the range 1 to 24 and give null too.
  EXPECT_EQ(pencilColourOf(25), nullptr);
  EXPECT_EQ(pencilColourOf(0), nullptr);
  ASSERT_NE(pencilColourOf(3), nullptr);
  EXPECT_EQ(*pencilColourOf(3), (PaintColour{235, 0, 0}));
  EXPECT_EQ(*pencilColourOf(5), (PaintColour{100, 150, 236}));
  EXPECT_EQ(*pencilColourOf(11), (PaintColour{0, 0, 0}));
  EXPECT_EQ(*pencilColourOf(24), (PaintColour{38, 43, 26}));
}

TEST(PaintRules, StrokeStampsOneUnitApartEndingAtTheFinger) {
  struct Case {
    const char* name;
    Vec2 prev, cur;
    std::size_t stamps;
  };
  const Case cases[] = {
      {"no move", {100, 100}, {100, 100}, 1},       {"half a unit", {100, 100}, {100.5f, 100}, 1},
      {"three along x", {100, 100}, {103, 100}, 4}, {"5.5 on a diagonal", {0, 0}, {3.3f, 4.4f}, 6},
      {"backwards", {50, 20}, {40, 20}, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto points = lineStamps(c.prev, c.cur);
    // The count is floor(d) + 1: a length of 5.5 gives 6 stamps, the first 0.5 from prev because
    // the spare fraction falls at that end. The check is fatal since back() needs a non-empty
    // vector.
    ASSERT_EQ(points.size(), c.stamps);
    EXPECT_EQ(points.back(), c.cur);
    for (std::size_t i = 0; i < points.size(); ++i) {
      // With no move the length is 0, and a direction found by dividing by it would be NaN.
      EXPECT_FALSE(std::isnan(points[i].x) || std::isnan(points[i].y));
      // Stamp i lies floor(d) - i units from cur, on the segment.
      const float d = c.cur.distance(c.prev);
      EXPECT_NEAR(points[i].distance(c.cur), std::floor(d) - static_cast<float>(i), 1e-4f);
      // The two distances add up to d only on the segment; the check above alone would accept a
      // point anywhere on a circle around cur.
      EXPECT_NEAR(points[i].distance(c.prev) + points[i].distance(c.cur), d, 1e-4f);
    }
  }
}

TEST(PaintRules, PinchKeepsTheStickerUnderBothFingers) {
  struct Case {
    const char* name;
    Vec2 p1, p2, c1, c2;
    float oldScale;
    float scale;
  };
  // The sticker at (400, 500) between fingers placed symmetrically about it.
  const Case cases[] = {
      {"twice apart", {380, 500}, {420, 500}, {360, 500}, {440, 500}, 1, 2},
      {"five times: capped at 3", {390, 500}, {410, 500}, {350, 500}, {450, 500}, 1, 3},
      {"a fifth: floored at 1", {300, 500}, {500, 500}, {380, 500}, {420, 500}, 2, 1},
      {"fingers were together", {400, 500}, {400, 500}, {390, 500}, {410, 500}, 1.5f, 1.5f},
      {"fingers now together", {390, 500}, {410, 500}, {400, 500}, {400, 500}, 1.5f, 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The call takes the later finger positions before the earlier ones, the reverse of the table.
    // The scale grows by the ratio of the finger distances, then is clamped to 1..3: 20 to 100
    // apart asks for 5 and gets 3. If either distance is 0 there is no usable ratio and the scale
    // stays.
    const PinchResult r = pinchSticker({400, 500}, c.oldScale, c.c1, c.c2, c.p1, c.p2, 1, 3);
    EXPECT_FLOAT_EQ(r.scale, c.scale);
    EXPECT_NEAR(r.position.x, 400, 1e-3f);
    EXPECT_NEAR(r.position.y, 500, 1e-3f);
  }
  // Both fingers sliding up by 30 carry the sticker with them.
  const PinchResult moved = pinchSticker({400, 500}, 1, {380, 530}, {420, 530}, {380, 500}, {420, 500}, 1, 3);
  EXPECT_FLOAT_EQ(moved.scale, 1);
  EXPECT_NEAR(moved.position.y, 530, 1e-3f);
  // Off-centre: the point under each finger stays under it (here both fingers right of the centre).
  const PinchResult off = pinchSticker({400, 500}, 1, {440, 500}, {480, 500}, {420, 500}, {440, 500}, 1, 3);
  // The gap grows from 20 to 40, so the scale doubles. Points 20 and 40 right of the centre move
  // to 80 at most, 440 and 480, exactly under the fingers, so the centre stays at 400 although
  // their midpoint moves.
  EXPECT_FLOAT_EQ(off.scale, 2);
  EXPECT_NEAR(off.position.x, 400, 1e-3f);
}

TEST(PaintRules, ScrollingMenuFiresOnlyNearItsTouchDown) {
  struct Case {
    const char* name;
    float down, move, lift;
    bool fires;
  };
  const Case cases[] = {
      {"no move", 100, 100, 100, true},
      {"right, lift +14", 100, 110, 114, true},
      {"right, lift +15", 100, 110, 115, false},
      {"right, lift back left of the start", 100, 101, 40, true},
      {"left, lift -14", 100, 90, 86, true},
      {"left, lift -15", 100, 90, 85, false},
      {"left, lift far right", 100, 99, 300, true},
      {"last move back on the start", 100, 100, 400, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The last move picks the side and only that side is limited, to less than 15 from the
    // touch-down. After a move to 101, a lift at 40 is -60 to the right, so it fires.
    EXPECT_EQ(OrvoScrollingMenu::liftFires(c.down, c.move, c.lift), c.fires);
  }
}

TEST(PaintRules, StripDecisionAtLift) {
  using R = OrvoScroll::Release;
  struct Case {
    const char* name;
    float menuX, half, lastDeltaX;
    bool inBand;
    R release;
  };
  // A row of half length 444 in a 768 window rests between 324 (end) and 444 (start).
  const Case cases[] = {
      {"dragged right past the start", 450, 444, 30, true, R::ToStart},
      {"dragged left past the end", 300, 444, -30, true, R::ToEnd},
      {"past an end, no fling even when quick", 460, 444, -40, true, R::ToStart},
      {"quick right move", 400, 444, -11, true, R::Fling},
      {"quick left move", 400, 444, 11, true, R::Fling},
      {"a move of exactly 10", 400, 444, 10, true, R::Stay},
      {"quick, lift outside the band", 400, 444, 30, false, R::Stay},
      {"resting at the start", 444, 444, 0, true, R::Stay},
      {"narrow row away from its start", 200, 100, 40, true, R::ToStart},
      {"narrow row at its start", 100, 100, 40, true, R::Stay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The ends are tested before the fling, so 460 goes back to 444 even after a quick move.
    // Inside the ends, a fling needs a last move above 10 in either direction and a lift in the
    // band. A row of half length 100 would end at 668, beyond its start, so it only returns to 100
    // or stays there.
    EXPECT_EQ(OrvoScroll::releaseOf(c.menuX, c.half, 768, c.inBand, c.lastDeltaX), c.release);
  }
}

}  // namespace
