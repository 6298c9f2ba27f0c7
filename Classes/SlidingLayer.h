#pragma once
// An inertial sliding panel along one axis: a colour layer holding a stack of rows that a finger
// drags. Released, it glides on (speed x 0.96 per frame, snapped to 0 under 0.1) and, pulled past one
// of its bounds, springs back a quarter of the remaining distance per frame. It claims only touches
// that begin inside `visibleRect` (world coordinates) and never swallows them, so a MenuPanel lying on
// it sees the same finger. It follows one finger at a time.
//
// Through `temp1` it tells item callbacks on it whether the lift ends a drag: each finger move sets
// SlideDragging; each per-frame step of a layer that is not held sets SlideAtRest (except the frame
// it comes to rest exactly on a bound). A finger the layer does not follow moves nothing, but once it
// moves inside the rectangle it counts as dragging: SlideDragging, kept until that finger lifts, so
// its lift is no tap either. A cancelled touch releases the layer without a fling. A new
// drag measures its speed from where the layer stood when the drag began. Content narrower than the
// rectangle comes to rest with its left edge on the rectangle's left edge.
//
// The layer does not clip: rows outside the rectangle stay visible.
//
//   auto* slider = SlidingLayer::create(SlideHorizontal, {7 * w, 0}, {0, 0, 768, 780}, {0, 0, 0, 0});
//   slider->addChildWithSize(row, row->contentSize(), AlignCenter);
//   addChild(slider, 50);

#include <map>

#include "stage/base/Rect.h"
#include "stage/scene/LayerColor.h"

enum SlideDirection { SlideVertical = 0, SlideHorizontal = 1 };
enum Alignment { AlignCenter = 0, AlignLeft = 1, AlignRight = 2, AlignTop = 3, AlignBottom = 4 };
enum BounceState { BounceNone = 0, BounceToLower = 1, BounceToTop = -1, BounceToLeft = 2, BounceToRight = 3 };

class SlidingLayer : public stage::LayerColor {
 public:
  static SlidingLayer* create(SlideDirection direction, const stage::Size& contentSize, const stage::Rect& visibleRect,
                              const stage::Color4B& color);
  virtual bool initSlidingLayer(SlideDirection direction, const stage::Size& contentSize,
                                const stage::Rect& visibleRect, const stage::Color4B& color);

  // Appends `node` as the next row below the existing ones, `size` high, placed by `alignment`.
  void addChildWithSize(stage::Node* node, const stage::Size& size, int alignment);
  // The snap: |v| under 0.1 becomes 0 and ends any spring-back.
  float round(float v);

  void update(float dt) override;
  bool touchBegan(stage::Touch* touch) override;
  void touchMoved(stage::Touch* touch) override;
  void touchEnded(stage::Touch* touch) override;
  void touchCancelled(stage::Touch* touch) override;

  SlideDirection direction = SlideVertical;
  stage::Rect visibleRect;
  int bounceState = BounceNone;
  bool dragging = false;
  stage::Vec2 lastTouch;
  float lastAxisPosition = 0;
  float velocity = 0;
  int rowCount = 0;
  float topPadding = 0;
  float sideMargin = 0;

 private:
  // Where the content and the rectangle's edges are this frame.
  struct Edges {
    float w = 0, h = 0, rx = 0;
    float left = 0, right = 0, bottom = 0, top = 0;
    float rectTop = 0, lowerBound = 0, rightBound = 0;
    bool narrow = false, shallow = false, horizontal = false;
  };
  Edges edges() const;
  void followDrag(const Edges& e);
  void startSpringBack(const Edges& e);
  void glide(const Edges& e);
  float axisPosition() const;
  void setAxisPosition(float a);
  // A finger that moved inside the rectangle without being followed keeps the layer dragging for
  // `temp1` until it lifts.
  bool otherFingerDragging() const;
  int heldTouch_ = -1;                // the finger that holds the layer, -1 for none
  std::map<int, bool> otherFingers_;  // fingers begun inside but not followed: id -> moved inside
};
