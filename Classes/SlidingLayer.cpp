/*
 * Slides a layer of stacked rows along one axis, by finger while held and by its own speed once
 * released. The touch handlers move the layer and set `dragging`; `update` then runs each frame,
 * takes one snapshot of the edges, and either measures the finger's speed or starts a spring-back
 * and moves one step. `velocity` and `bounceState` carry the motion from frame to frame.
 * addChildWithSize grows the content and puts it back to its top.
 */
#include "SlidingLayer.h"

#include <vector>

#include "GameGlobals.h"

SlidingLayer* SlidingLayer::create(SlideDirection direction, const stage::Size& contentSize,
                                   const stage::Rect& visibleRect, const stage::Color4B& color) {
  auto* layer = new SlidingLayer();
  if (!layer->initSlidingLayer(direction, contentSize, visibleRect, color)) {
    // Drops the reference that `new` gave; on success autorelease hands it over instead, so the
    // caller has to add or retain the layer to keep it.
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool SlidingLayer::initSlidingLayer(SlideDirection dir, const stage::Size& contentSize, const stage::Rect& rect,
                                    const stage::Color4B& color) {
  if (!initWithColor(color, contentSize.width, contentSize.height)) return false;
  direction = dir;
  setContentSize(contentSize);
  dragging = false;
  lastAxisPosition = 0;
  velocity = 0;
  bounceState = BounceNone;
  rowCount = 0;
  visibleRect = rect;
  // For a 768 x 780 rectangle the padding is 19.5 and the margin 30.72.
  topPadding = static_cast<float>(static_cast<double>(rect.size.height) * 0.025);
  sideMargin = static_cast<float>(static_cast<double>(rect.size.width) * 0.04);
  if (direction == SlideVertical) {
    setPosition(rect.origin.x, rect.size.height - contentSize.height);
  } else {
    setPosition(rect.origin.x, rect.origin.y);
  }
  scheduleUpdate();
  setTouchMode(stage::TouchMode::Single);
  setTouchPriority(0);
  setSwallowsTouches(false);
  setTouchEnabled(true);
  return true;
}

namespace {
// Per Alignment: the row's anchor, and its x as a share of the content width plus side margins.
struct RowPlacement {
  stage::Vec2 anchor;
  float widthShare;
  float margins;
};
// Indexed by Alignment, so the order must match the enum. With a width of 768 and a margin of
// 30.72, AlignLeft gives x 30.72 and AlignRight 737.28.
constexpr RowPlacement kRowPlacements[] = {
    {{0.5f, 0.5f}, 0.5f, 0},   // AlignCenter
    {{0.0f, 0.5f}, 0.0f, 1},   // AlignLeft
    {{1.0f, 0.5f}, 1.0f, -1},  // AlignRight
    {{0.5f, 1.0f}, 0.5f, 0},   // AlignTop
    {{0.5f, 0.0f}, 0.5f, 0},   // AlignBottom
};
}  // namespace

void SlidingLayer::addChildWithSize(stage::Node* node, const stage::Size& size, int alignment) {
  bounceState = BounceNone;
  // The rows so far are the children tagged 0 to rowCount - 1.
  std::vector<stage::Node*> rows;
  // A row that was removed is skipped and its height no longer counts.
  for (int tag = 0; tag < rowCount; ++tag)
    if (stage::Node* row = getChildByTag(tag)) rows.push_back(row);
  float above = 0;
  // Sums the rows' own content heights, not the `size` passed when they were added, so a `size`
  // that differs from the node's height makes later rows overlap or leave gaps.
  for (stage::Node* row : rows) above += row->contentSize().height;
  float needed = topPadding + size.height + above;
  float height = contentSize().height;
  if (height < needed) {
    setContentSize({contentSize().width, needed});
    // y counts from the bottom and the new row goes in below, so the older rows rise by the
    // growth. With padding 19.5, two rows of 200 and a new one of 200, the height goes from 419.5
    // to 619.5 and they rise by 200.
    for (stage::Node* row : rows) row->setPosition(row->positionX(), row->positionY() + (needed - height));
  }
  const float width = contentSize().width;
  // The middle of the new row: in that example 619.5 - 19.5 - 100 - 400 = 100.
  const float y = (contentSize().height - topPadding) - size.height * 0.5f - above;
  if (alignment >= AlignCenter && alignment <= AlignBottom) {
    // Any other value leaves the node's anchor and position as the caller set them.
    const RowPlacement& place = kRowPlacements[alignment];
    node->setAnchorPoint(place.anchor);
    node->setPosition(width * place.widthShare + sideMargin * place.margins, y);
  }
  // The tag is the row's index, which is how the next call finds it.
  addChild(node, 0, rowCount);
  ++rowCount;
  setPosition(positionX(), visibleRect.size.height - contentSize().height);
}

float SlidingLayer::round(float v) {
  const double d = v;
  // An exact 0 passes both tests and leaves bounceState alone. When a snap ends a spring-back
  // while the released content is still out of bounds, startSpringBack starts it again in the same
  // update.
  if ((d > 0 && d < 0.1) || (d < 0 && d > -0.1)) {
    bounceState = BounceNone;
    return 0;
  }
  return v;
}

float SlidingLayer::axisPosition() const { return direction == SlideHorizontal ? positionX() : positionY(); }

void SlidingLayer::setAxisPosition(float a) {
  if (direction == SlideHorizontal) {
    setPosition(a, positionY());
  } else {
    setPosition(positionX(), a);
  }
}

SlidingLayer::Edges SlidingLayer::edges() const {
  Edges e;
  const float rx = visibleRect.origin.x, ry = visibleRect.origin.y;
  const float rw = visibleRect.size.width, rh = visibleRect.size.height;
  e.w = contentSize().width;
  e.h = contentSize().height;
  e.rx = rx;
  e.left = positionX();
  e.right = e.left + e.w;
  e.bottom = positionY();
  e.top = e.bottom + e.h;
  e.rectTop = ry + rh;
  // Content lower than the rectangle rests against the top: 600 high in 780 gives a lower bound of
  // 180.
  e.lowerBound = e.h < rh ? rh - e.h : ry;
  e.narrow = e.w < rw;
  e.shallow = e.h < rh;
  // Narrow content rests with its left edge on rx: its right bound is where its right edge then is.
  e.rightBound = e.narrow ? rx + e.w : rx + rw;
  e.horizontal = direction == SlideHorizontal;
  return e;
}

void SlidingLayer::update(float /*dt*/) {
  // Comes first because the snap may clear bounceState, which the steps below read.
  velocity = round(velocity);
  const Edges e = edges();
  if (dragging) {
    followDrag(e);
    return;
  }
  startSpringBack(e);
  glide(e);
}

void SlidingLayer::followDrag(const Edges& e) {
  const bool atBound =
      e.horizontal ? (e.left <= e.rx || e.right >= e.rightBound) : (e.bottom <= e.lowerBound || e.top >= e.rectTop);
  if (atBound) bounceState = BounceNone;
  // Inside the bounds, a spring-back state left from before the drag holds off the measuring.
  if (bounceState != BounceNone) return;
  const float a = axisPosition();
  // Half the distance moved since the last frame: 20 units give a speed of 10.
  velocity = (a - lastAxisPosition) * 0.5f;
  lastAxisPosition = a;
}

// Released: a spring-back starts when the content is out of bounds.
void SlidingLayer::startSpringBack(const Edges& e) {
  auto start = [this](int state) {
    bounceState = state;
    // A zero speed passes the sign tests in `glide`, so the spring takes over from the old glide
    // in this same frame.
    velocity = 0;
  };
  if (e.horizontal) {
    // Wide content springs back when a gap opens at either side. Narrow content has one resting
    // place, left edge on rx, so it springs back from both directions. Testing the current state
    // keeps the speed from being zeroed every frame.
    if (!e.narrow) {
      if (e.left > e.rx && bounceState != BounceToLeft) {
        start(BounceToLeft);
      } else if (e.right < e.rightBound && bounceState != BounceToRight) {
        start(BounceToRight);
      }
    } else {
      if (e.left < e.rx && bounceState != BounceToLeft) {
        start(BounceToLeft);
      } else if (e.left > e.rx && bounceState != BounceToRight) {
        start(BounceToRight);
      }
    }
  } else {
    if (e.shallow) {
      if (e.top > e.rectTop && bounceState != BounceToLower) {
        start(BounceToLower);
      } else if (e.top < e.rectTop && bounceState != BounceToTop) {
        start(BounceToTop);
      }
    } else {
      if (e.bottom > e.lowerBound && bounceState != BounceToLower) {
        start(BounceToLower);
      } else if (e.top < e.rectTop && bounceState != BounceToTop) {
        start(BounceToTop);
      }
    }
  }
}

// One step of the glide or the spring-back the bounce state asks for.
void SlidingLayer::glide(const Edges& e) {
  bool exactStop = false;
  float restAt = 0;
  switch (bounceState) {
    case BounceToRight:
      if (e.horizontal && e.narrow) {
        velocity = (e.rx - e.left) * 0.25f;
      } else if (velocity >= 0) {
        velocity = (e.rightBound - e.right) * 0.25f;
      }
      // Exactly half a unit short counts as arrived. restAt is a position of the left edge, hence
      // the width taken off: bound 768 and width 2000 give -1232.
      if (e.right + 0.5f == e.rightBound) exactStop = true, restAt = e.rightBound - e.w;
      break;
    case BounceToLeft:
      if (e.horizontal && e.narrow) {
        velocity = (e.rx - e.left) * 0.25f;
      } else if (velocity <= 0) {
        // A quarter of the gap per frame: 40 past the bound moves by -10, then 30 by -7.5.
        velocity = (e.rx - e.left) * 0.25f;
      }
      if (e.left + 0.5f == e.rx) exactStop = true, restAt = e.rx;
      break;
    case BounceToTop:
      if (velocity >= 0) velocity = (e.rectTop - e.top) * 0.25f;
      if (e.top + 0.5f == e.rectTop) exactStop = true, restAt = e.rectTop - e.h;
      break;
    case BounceToLower:
      if (velocity <= 0) velocity = (e.lowerBound - e.bottom) * 0.25f;
      if (e.bottom + 0.5f == e.lowerBound) exactStop = true, restAt = e.lowerBound;
      break;
    default:
      // A speed of 10 falls under 0.1 after 113 frames, and `round` then stops it.
      velocity = velocity * 0.96f;
      break;
  }
  if (exactStop) {
    velocity = 0;
    bounceState = BounceNone;
    setAxisPosition(restAt);
  } else if (!otherFingerDragging()) {
    temp1 = 1;  // SlideAtRest
  }
  // Also runs after an exact stop, where the speed of 0 leaves the layer on its bound.
  setAxisPosition(axisPosition() + velocity);
}

bool SlidingLayer::touchBegan(stage::Touch* touch) {
  const stage::Vec2 at = touch->location();
  if (!visibleRect.containsPoint(at)) return false;
  const int id = touch->id();
  // Clears a leftover record in case the id is used again.
  otherFingers_.erase(id);
  if (heldTouch_ >= 0 && heldTouch_ != id) {
    // Not followed, but its moves must still stop its lift from counting as a tap.
    otherFingers_[id] = false;
    return true;
  }
  lastTouch = at;
  // `dragging` stays false until the finger moves, so a plain tap does not halt a running glide.
  heldTouch_ = id;
  return true;
}

void SlidingLayer::touchMoved(stage::Touch* touch) {
  const stage::Vec2 at = touch->location();
  if (touch->id() != heldTouch_) {
    auto other = otherFingers_.find(touch->id());
    // Fingers that began outside have no record and are ignored. The followed finger gets no such
    // test and can drag on beyond the rectangle.
    if (other == otherFingers_.end() || !visibleRect.containsPoint(at)) return;
    other->second = true;
    temp1 = 2;  // SlideDragging
    return;
  }
  // A new drag measures its speed from where it starts, not from an earlier glide.
  if (!dragging) lastAxisPosition = axisPosition();
  dragging = true;
  if (direction == SlideHorizontal) {
    setPosition(positionX() + (at.x - lastTouch.x), positionY());
  } else {
    setPosition(positionX(), positionY() + (at.y - lastTouch.y));
  }
  lastTouch = at;
  temp1 = 2;  // SlideDragging
}

void SlidingLayer::touchEnded(stage::Touch* touch) {
  if (touch->id() != heldTouch_) {
    otherFingers_.erase(touch->id());
    return;
  }
  // The last measured speed is kept and becomes the glide. Another finger still down does not take
  // over; it has to land again to be followed.
  dragging = false;
  heldTouch_ = -1;
}

void SlidingLayer::touchCancelled(stage::Touch* touch) {
  if (touch->id() != heldTouch_) {
    otherFingers_.erase(touch->id());
    return;
  }
  // Released where it stands, without a fling.
  dragging = false;
  velocity = 0;
  heldTouch_ = -1;
}

bool SlidingLayer::otherFingerDragging() const {
  for (const auto& [id, moved] : otherFingers_)
    if (moved) return true;
  return false;
}
