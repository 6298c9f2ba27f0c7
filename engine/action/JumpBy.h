#pragma once
// Jumps a node by an offset: `jumps` parabolic hops of `height` while moving by `delta`.
// Additive (it applies the change of its own offset each step), so overlapping jumps still return
// the node to where it would rest.
//   item->runAction(JumpBy::create(0.5f, Vec2::zero(), 30, 1));
#include "stage/action/ActionInterval.h"
#include "stage/base/Vec2.h"

namespace stage {

class JumpBy : public ActionInterval {
 public:
  static JumpBy* create(float duration, const Vec2& delta, float height, int jumps);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  JumpBy(float duration, const Vec2& delta, float height, int jumps)
      : ActionInterval(duration), delta_(delta), height_(height), jumps_(jumps < 1 ? 1 : jumps) {}
  Vec2 delta_;
  float height_;
  int jumps_;
  Vec2 start_;
  Vec2 previous_;
};

}  // namespace stage
