/*
 * Reshapes progress before handing it to the wrapped action, which starts and stops together with
 * this one.
 */
#include "stage/action/EaseBackOut.h"

namespace stage {

EaseBackOut* EaseBackOut::create(FiniteTimeAction* inner) {
  auto* a = new EaseBackOut(inner);
  a->autorelease();
  return a;
}

float EaseBackOut::ease(float t) {
  constexpr float overshoot = 1.70158f;
  t -= 1;
  // Runs from 0 at t = 0 to 1 at t = 1, passing the end on the way: t = 0.5 gives about 1.09.
  return t * t * ((overshoot + 1) * t + overshoot) + 1;
}

void EaseBackOut::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseBackOut::update(float t) { inner_->update(t >= 1 ? 1.0f : ease(t)); }

void EaseBackOut::stop() {
  inner_->stop();
  ActionInterval::stop();
}

}  // namespace stage
