// The sliding layer: its per-frame glide and spring numbers, its rows, and how it takes fingers.
#include <cmath>
#include <vector>

#include "ShellTest.h"
#include "SlidingLayer.h"

using stage::RefPtr;
using stage::Vec2;

namespace {

// Checks a sliding layer's motion, row layout and finger handling against numbers worked out
// beforehand. The motion tests call update() by hand, one call for one frame, while the touch
// tests send finger events to a layer in a running scene and let frames() carry them through.
// Whether a finger counts as dragging is read from temp1, which lives outside the layer.
// wideLayer() makes a new host and layer at every call, so each case starts from its own position
// with no speed left over.
class SlidingLayerTest : public ShellTest {
 protected:
  // A wide horizontal layer (content 2000 wide) over the usual row rectangle, in a running scene.
  SlidingLayer* wideLayer(float x) {
    host = stage::Layer::create();
    runLayer(host);
    auto* layer = SlidingLayer::create(SlideHorizontal, {2000, 0}, {0, 0, 768, 780}, {0, 0, 0, 0});
    host->addChild(layer);
    // At rest, x lies between 768 - 2000 = -1232, where the right edges meet, and 0, where the
    // left edges meet. Tests pass an x outside that range to make the spring act.
    layer->setPosition(x, 0);
    return layer;
  }
  // Axis deltas of `n` per-frame steps, driven by hand.
  static std::vector<float> steps(SlidingLayer* layer, int n) {
    std::vector<float> deltas;
    for (int i = 0; i < n; ++i) {
      const float before = layer->positionX();
      // The time passed is zero and the layer still moves, because its steps are counted in frames
      // and not in seconds.
      layer->update(0);
      deltas.push_back(layer->positionX() - before);
    }
    return deltas;
  }
  stage::Layer* host = nullptr;
};

TEST_F(SlidingLayerTest, GlidesAndSpringsBackByTheNumbers) {
  struct Case {
    const char* name;
    float x;
    float velocity;
    std::vector<float> firstDeltas;
  };
  // A glide first cuts the speed to 0.96 of itself and then moves by it: 10 gives 9.6, then 9.216.
  // The spring covers a quarter of the remaining distance in a frame: from 200 it moves 50,
  // leaving 150, then 37.5, leaving 112.5. The last case starts at -1532, 300 short of -1232, and
  // so begins with 75.
  const Case cases[] = {
      {"glide at 10 per frame", -500, 10, {9.6f, 9.216f, 8.84736f}},
      {"left edge 200 right of the rectangle", 200, 0, {-50, -37.5f, -28.125f, -21.09375f}},
      {"placed beside the rectangle at 1024", 1024, 0, {-256, -192, -144, -108, -81}},
      {"right edge 300 short of the bound", 768 - 2000 - 300, 0, {75, 56.25f, 42.1875f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlidingLayer* layer = wideLayer(c.x);
    layer->velocity = c.velocity;
    const std::vector<float> deltas = steps(layer, static_cast<int>(c.firstDeltas.size()));
    for (std::size_t i = 0; i < deltas.size(); ++i) EXPECT_NEAR(deltas[i], c.firstDeltas[i], 1e-4) << "frame " << i;
    EXPECT_EQ(temp1, SlideAtRest);
  }
}

TEST_F(SlidingLayerTest, GlideStopsAfter113FramesAndSpringNeverOvershoots) {
  SlidingLayer* glide = wideLayer(-500);
  glide->velocity = 10;
  int moving = 0;
  for (int i = 0; i < 300; ++i) {
    const float before = glide->positionX();
    glide->update(0);
    if (glide->positionX() != before) ++moving;
  }
  // The speed is about 0.103 after 112 frames and 0.099 after 113, where the glide ends instead of
  // creeping on. The distance is 240 * (1 - 0.96^113), about 237.6, which keeps the layer inside
  // its bounds so that the spring has no part in it.
  EXPECT_EQ(moving, 113);
  EXPECT_NEAR(glide->positionX() + 500, 237.618f, 1e-2);

  SlidingLayer* spring = wideLayer(1024);
  int framesToRest = 0;
  for (int i = 1; i <= 200; ++i) {
    spring->update(0);
    EXPECT_GE(spring->positionX(), 0.0f);
    // Notes the first frame that comes within half a unit. 1024 * 0.75^26 is about 0.58 and 1024 *
    // 0.75^27 about 0.43, hence 27.
    if (!framesToRest && std::fabs(spring->positionX()) < 0.5f) framesToRest = i;
  }
  EXPECT_EQ(framesToRest, 27);
  EXPECT_NEAR(spring->positionX(), 0, 1e-3);
}

TEST_F(SlidingLayerTest, NarrowContentRestsOnTheLeftEdge) {
  for (float x : {-100.0f, 200.0f}) {
    SCOPED_TRACE(x);
    host = stage::Layer::create();
    runLayer(host);
    // Content 300 wide cannot fill a rectangle of 768, so both edges cannot be met at once. The
    // left edge wins, and the layer comes to 0 from either side.
    auto* layer = SlidingLayer::create(SlideHorizontal, {300, 0}, {0, 0, 768, 780}, {0, 0, 0, 0});
    host->addChild(layer);
    layer->setPosition(x, 0);
    for (int i = 0; i < 200; ++i) {
      layer->update(0);
      if (x < 0) {
        EXPECT_LE(layer->positionX(), 0.0f);
      }
    }
    EXPECT_NEAR(layer->positionX(), 0, 1e-3);
  }
}

TEST_F(SlidingLayerTest, RowsStackDownFromTheTopPadding) {
  auto* layer = SlidingLayer::create(SlideHorizontal, {768, 0}, {0, 0, 768, 780}, {0, 0, 0, 0});
  // The padding is 2.5 percent of the rectangle's height, 780 * 0.025, and the margin 4 percent of
  // its width, 768 * 0.04.
  EXPECT_FLOAT_EQ(layer->topPadding, 19.5f);
  EXPECT_FLOAT_EQ(layer->sideMargin, 30.72f);
  auto* first = stage::Node::create();
  first->setContentSize({200, 100});
  layer->addChildWithSize(first, {200, 100}, AlignCenter);
  // The height is the padding plus the row, 19.5 + 100, and the layer's y is 780 - 119.5 = 660.5,
  // which keeps its top on the rectangle's top.
  EXPECT_FLOAT_EQ(layer->contentSize().height, 119.5f);
  EXPECT_FLOAT_EQ(first->positionY(), 50);
  EXPECT_FLOAT_EQ(layer->positionY(), 660.5f);
  EXPECT_EQ(first->tag(), 0);

  auto* second = stage::Node::create();
  second->setContentSize({200, 60});
  layer->addChildWithSize(second, {200, 60}, AlignCenter);
  EXPECT_FLOAT_EQ(layer->contentSize().height, 179.5f);
  // A new row goes in at the bottom and lifts the earlier ones by its height: the first moves from
  // 50 to 50 + 60 = 110, and the second is centred in its own 60 at 30.
  EXPECT_FLOAT_EQ(first->positionY(), 110);
  EXPECT_FLOAT_EQ(second->positionY(), 30);
  EXPECT_FLOAT_EQ(layer->positionY(), 600.5f);
  EXPECT_EQ(second->tag(), 1);
  EXPECT_EQ(layer->rowCount, 2);
}

TEST_F(SlidingLayerTest, ARowTakenAwayNoLongerCountsAbove) {
  auto* layer = SlidingLayer::create(SlideHorizontal, {768, 0}, {0, 0, 768, 780}, {0, 0, 0, 0});
  // The layer is in no scene, so without this reference it could be freed along with the row in
  // the frame below.
  RefPtr<SlidingLayer> keep(layer);
  auto* first = stage::Node::create();
  first->setContentSize({200, 100});
  layer->addChildWithSize(first, {200, 100}, AlignCenter);
  first->removeFromParent();
  frames(1);  // the first row is freed
  auto* second = stage::Node::create();
  second->setContentSize({200, 60});
  layer->addChildWithSize(second, {200, 60}, AlignCenter);
  EXPECT_FLOAT_EQ(layer->contentSize().height, 119.5f);  // the content does not shrink
  // 119.5 - 19.5 of padding - half of 60 gives 70. The new row needs 79.5 in all, which fits the
  // existing height.
  EXPECT_FLOAT_EQ(second->positionY(), 70);              // right under the top padding
  EXPECT_FLOAT_EQ(layer->positionY(), 660.5f);
  // The tag counts rows ever added, so the removed row's 0 is not given out again.
  EXPECT_EQ(second->tag(), 1);
}

TEST_F(SlidingLayerTest, EachAlignmentPlacesTheRow) {
  struct Case {
    int alignment;
    Vec2 anchor;
    Vec2 position;
  };
  // The margin stays 30.72 although the content is 1000 wide, since it comes from the 768 of the
  // rectangle. Top and bottom alignment change the anchor alone; the position remains the middle
  // of the row's space.
  const Case cases[] = {
      {AlignCenter, {0.5f, 0.5f}, {500, 50}},       {AlignLeft, {0, 0.5f}, {30.72f, 50}},
      {AlignRight, {1, 0.5f}, {1000 - 30.72f, 50}}, {AlignTop, {0.5f, 1}, {500, 50}},
      {AlignBottom, {0.5f, 0}, {500, 50}},          {7, {0.2f, 0.3f}, {1, 2}},  // unknown: left as it was
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.alignment);
    auto* layer = SlidingLayer::create(SlideVertical, {1000, 0}, {0, 0, 768, 780}, {0, 0, 0, 0});
    auto* row = stage::Node::create();
    row->setContentSize({100, 100});
    // Anchor and position start at values that no alignment produces, so the unknown alignment can
    // be seen to leave them untouched.
    row->setAnchorPoint({0.2f, 0.3f});
    row->setPosition(1, 2);
    layer->addChildWithSize(row, {100, 100}, c.alignment);
    EXPECT_FLOAT_EQ(row->anchorPoint().x, c.anchor.x);
    EXPECT_FLOAT_EQ(row->anchorPoint().y, c.anchor.y);
    EXPECT_NEAR(row->positionX(), c.position.x, 1e-3);
    EXPECT_NEAR(row->positionY(), c.position.y, 1e-3);
  }
}

TEST_F(SlidingLayerTest, VerticalLayerSpringsBackToTheTop) {
  // Content 2000 high in a 780 rectangle: pulled down past the top bound it comes back up.
  auto* layer = SlidingLayer::create(SlideVertical, {768, 2000}, {0, 0, 768, 780}, {0, 0, 0, 0});
  EXPECT_FLOAT_EQ(layer->positionY(), 780 - 2000);
  layer->setPosition(0, 780 - 2000 - 200);
  // The layer stands 200 below its bound of -1220, so the first step is a quarter of that, 50, and
  // 150 remain.
  layer->update(0);
  EXPECT_NEAR(layer->positionY(), 780 - 2000 - 150, 1e-3);
  for (int i = 0; i < 200; ++i) layer->update(0);
  EXPECT_NEAR(layer->positionY(), 780 - 2000, 1e-2);
}

TEST_F(SlidingLayerTest, FollowsTheFingerAndFlingsWithHalfTheLastMove) {
  SlidingLayer* layer = wideLayer(-500);
  touchDown(0, 300, 100);
  frames(1);
  touchMove(0, 320, 100);
  frames(1);
  EXPECT_FLOAT_EQ(layer->positionX(), -480);
  EXPECT_EQ(temp1, SlideDragging);
  touchMove(0, 2320, 100);  // far past the bound: no spring while held
  frames(3);
  // The finger has gone 2020 to the right in all, and the layer follows one to one from -500 even
  // though its bound is 0.
  EXPECT_FLOAT_EQ(layer->positionX(), 1520);
  touchMove(0, 2340, 100);
  frames(1);
  touchUp(0, 2340, 100);
  frames(1);  // released: the spring takes over
  // Without the spring the layer would glide on to the right of 1540 with the speed of the last
  // move.
  EXPECT_LT(layer->positionX(), 1540);
  EXPECT_EQ(temp1, SlideAtRest);

  SlidingLayer* fling = wideLayer(-500);
  drag(300, 100, 320, 100, 1);  // down, one move of 20, up
  // Half of the 20 moved gives a speed of 10, and the frame of the release already glides 9.6 of
  // it.
  EXPECT_NEAR(fling->positionX(), -500 + 20 + 9.6f, 1e-3);
}

TEST_F(SlidingLayerTest, TakesOnlyFingersThatBeginInsideItsRectangle) {
  SlidingLayer* layer = wideLayer(-500);
  drag(300, 900, 300, 100, 4);  // begins above the rectangle, moves into it
  EXPECT_FLOAT_EQ(layer->positionX(), -500);
  EXPECT_EQ(temp1, SlideAtRest);
  touchDown(0, 300, 100);
  frames(1);
  touchMove(0, 250, 900);  // begins inside, leaves it
  frames(1);
  // The finger went 50 left and 800 up; a horizontal layer takes the 50 and ignores the rest.
  EXPECT_FLOAT_EQ(layer->positionX(), -550);
}

TEST_F(SlidingLayerTest, OneFingerAtATime) {
  SlidingLayer* layer = wideLayer(-500);
  touchDown(0, 300, 100);
  touchDown(1, 600, 100);
  frames(1);
  touchMove(1, 650, 100);
  frames(1);
  EXPECT_FLOAT_EQ(layer->positionX(), -500);
  // The second finger has not taken over: the first is still followed, from its own starting
  // point.
  touchMove(0, 310, 100);
  frames(1);
  EXPECT_FLOAT_EQ(layer->positionX(), -490);
}

// A finger the layer does not follow moves nothing, but a move of it inside the rectangle counts as
// dragging until it lifts, however many frames the layer steps meanwhile.
TEST_F(SlidingLayerTest, AnUnfollowedFingerMovingInsideCountsAsDragging) {
  struct Case {
    const char* name;
    Vec2 moveTo;
    int dragging;  // temp1 while the second finger is still down
  };
  const Case cases[] = {
      {"moves inside the rectangle", {620, 100}, SlideDragging},
      {"moves out of the rectangle only", {620, 900}, SlideAtRest},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SlidingLayer* layer = wideLayer(-500);
    touchDown(0, 300, 100);  // followed, resting
    touchDown(1, 600, 100);
    frames(1);
    touchMove(1, c.moveTo.x, c.moveTo.y);
    frames(5);
    EXPECT_EQ(temp1, c.dragging);
    EXPECT_FLOAT_EQ(layer->positionX(), -500);
    touchUp(1, c.moveTo.x, c.moveTo.y);
    frames(1);
    EXPECT_EQ(temp1, SlideAtRest);
    // The followed finger must lift too, or it would still be down when the next case presses with
    // it.
    touchUp(0, 300, 100);
    frames(1);
  }
}

TEST_F(SlidingLayerTest, NewDragMeasuresItsSpeedFromWhereItBegins) {
  SlidingLayer* layer = wideLayer(-500);
  drag(300, 100, 320, 100, 1);
  frames(30);              // gliding
  touchDown(0, 300, 100);  // a finger down does not stop the glide
  frames(1);
  const float before = layer->positionX();
  touchMove(0, 310, 100);
  frames(1);
  touchUp(0, 310, 100);
  frames(1);
  // One move of 10 while held gives a speed of 5; the release frame glides 4.8 of it.
  EXPECT_NEAR(layer->positionX() - before, 10 + 4.8f, 1e-3);
}

TEST_F(SlidingLayerTest, CancelledTouchReleasesWithoutAFling) {
  SlidingLayer* layer = wideLayer(-500);
  touchDown(0, 300, 100);
  frames(1);
  touchMove(0, 340, 100);
  frames(1);
  touchCancel(0, 340, 100);
  frames(1);
  EXPECT_FALSE(layer->dragging);
  EXPECT_EQ(temp1, SlideAtRest);
  frames(10);
  // The 40 dragged are kept, but the speed of 20 that a normal lift would have given is dropped.
  EXPECT_FLOAT_EQ(layer->positionX(), -460);
}

}  // namespace
