#pragma once
// Jumps a node to an absolute position: a JumpBy whose offset is taken at start
// (end - current position), additive like JumpBy.
//   drop->runAction(JumpTo::create(0.4f, Vec2(300, 100), 50, 1));
#include "stage/action/JumpBy.h"

namespace stage {

class JumpTo : public JumpBy {
 public:
  static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
  void startWithTarget(Node* target) override;

 private:
  JumpTo(float duration, const Vec2& end, float height, int jumps) : JumpBy(duration, {}, height, jumps), end_(end) {}
  Vec2 end_;
};

}  // namespace stage
