#include "stage/action/MoveTo.h"

#include "stage/scene/Node.h"

namespace stage {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
  auto* a = new MoveTo(duration, position);
  a->autorelease();
  return a;
}

void MoveTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->position();
}

void MoveTo::update(float t) {
  // Exactly the end at t = 1; an easing that overshoots (t > 1 for a while) carries the node past it.
  if (target_) target_->setPosition(t == 1 ? end_ : start_ + (end_ - start_) * t);
}

}  // namespace stage
