#include "stage/action/MoveBy.h"

#include "stage/scene/Node.h"

namespace stage {

MoveBy* MoveBy::create(float duration, const Vec2& delta) {
  auto* a = new MoveBy(duration, delta);
  a->autorelease();
  return a;
}

void MoveBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = previous_ = target->position();
}

void MoveBy::update(float t) {
  if (!target_) return;
  // Whatever else moved the node since our last step moves our path too.
  start_ += target_->position() - previous_;
  previous_ = start_ + delta_ * t;
  target_->setPosition(previous_);
}

}  // namespace stage
