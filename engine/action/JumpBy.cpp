/*
 * Places the node at a base point plus the current jump offset, after shifting the base by
 * whatever else moved the node.
 */
#include "stage/action/JumpBy.h"

#include <cmath>

#include "stage/scene/Node.h"

namespace stage {

JumpBy* JumpBy::create(float duration, const Vec2& delta, float height, int jumps) {
  auto* a = new JumpBy(duration, delta, height, jumps);
  a->autorelease();
  return a;
}

void JumpBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->position();
}

void JumpBy::update(float t) {
  if (!target_) return;
  float frac = std::fmod(t * static_cast<float>(jumps_), 1.0f);
  // An easing that passes t = 1 would otherwise begin another hop.
  if (t >= 1) frac = 0;
  // The hop term is 0 at take-off and landing and equals the height at frac = 0.5.
  const float y = height_ * 4 * frac * (1 - frac) + delta_.y * t;
  const float x = delta_.x * t;
  start_ += target_->position() - previous_;
  previous_ = start_ + Vec2(x, y);
  target_->setPosition(previous_);
}

}  // namespace stage
