/*
 * Interpolates from the rotation captured at start, so a restarted action turns from wherever the
 * node then stands.
 */
#include "stage/action/RotateTo.h"

#include "stage/scene/Node.h"

namespace stage {

RotateTo* RotateTo::create(float duration, float degrees) {
  auto* a = new RotateTo(duration, degrees);
  a->autorelease();
  return a;
}

void RotateTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->rotation();
}

void RotateTo::update(float t) {
  // An eased t above 1 gets the end angle, so overshoot does not show.
  if (target_) target_->setRotation(t >= 1 ? end_ : start_ + (end_ - start_) * t);
}

}  // namespace stage
