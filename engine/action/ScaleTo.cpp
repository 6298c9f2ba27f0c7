/*
 * Interpolates each axis on its own from the scale captured at start; the uniform form passes one
 * value for both axes.
 */
#include "stage/action/ScaleTo.h"

#include "stage/scene/Node.h"

namespace stage {

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
  auto* a = new ScaleTo(duration, scaleX, scaleY);
  a->autorelease();
  return a;
}

void ScaleTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  startX_ = target->scaleX();
  startY_ = target->scaleY();
}

void ScaleTo::update(float t) {
  if (!target_) return;
  // Easing overshoot is cut off here: a t of 1.09 sets the end scale and does not pass it.
  if (t >= 1) {
    target_->setScale(endX_, endY_);
    return;
  }
  target_->setScale(startX_ + (endX_ - startX_) * t, startY_ + (endY_ - startY_) * t);
}

}  // namespace stage
