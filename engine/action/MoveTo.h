#pragma once
// Moves a node to an absolute position: position = start + (end - start) * t.
// Absolute: two overlapping MoveTo do not add up; the later-started one wins.
//   sprite->runAction(MoveTo::create(1.0f, Vec2(384, 300)));
#include "stage/action/ActionInterval.h"
#include "stage/base/Vec2.h"

namespace stage {

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, const Vec2& position);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  MoveTo(float duration, const Vec2& end) : ActionInterval(duration), end_(end) {}
  Vec2 start_;
  Vec2 end_;
};

}  // namespace stage
