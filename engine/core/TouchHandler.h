#pragma once
// The two kinds of touch receivers (see TouchDispatcher.h for the order they are asked in).
//
// A targeted handler sees one touch at a time: returning true from touchBegan claims the touch, and
// only claimers see its moved/ended/cancelled. A set handler sees, once per phase, the set of touches
// no targeted handler swallowed (never an empty set). Layer implements both; its touch mode picks
// which one it registers as.
#include "stage/core/Touch.h"

namespace stage {

class TargetedTouchHandler {
 public:
  virtual ~TargetedTouchHandler() = default;
  virtual bool touchBegan(Touch* touch) = 0;
  virtual void touchMoved(Touch* /*touch*/) {}
  virtual void touchEnded(Touch* /*touch*/) {}
  virtual void touchCancelled(Touch* /*touch*/) {}
};

class TouchSetHandler {
 public:
  virtual ~TouchSetHandler() = default;
  virtual void touchesBegan(const TouchSet& /*touches*/) {}
  virtual void touchesMoved(const TouchSet& /*touches*/) {}
  virtual void touchesEnded(const TouchSet& /*touches*/) {}
  virtual void touchesCancelled(const TouchSet& /*touches*/) {}
};

class BackKeyHandler {
 public:
  virtual ~BackKeyHandler() = default;
  virtual void backKeyPressed() = 0;
};

}  // namespace stage
