/*
 * Maps progress onto four parabolic arcs and drives the wrapped action with the result.
 */
#include "stage/action/EaseBounceOut.h"

namespace stage {

EaseBounceOut* EaseBounceOut::create(FiniteTimeAction* inner) {
  auto* a = new EaseBounceOut(inner);
  a->autorelease();
  return a;
}

float EaseBounceOut::ease(float t) {
  // 7.5625 is 2.75 squared, so this arc climbs from 0 to exactly 1 at t = 1/2.75.
  if (t < 1 / 2.75f) return 7.5625f * t * t;
  if (t < 2 / 2.75f) {
    // Measured from the middle of the arc, the value dips to 0.75 and is 1 at both edges, so the
    // arcs join.
    t -= 1.5f / 2.75f;
    return 7.5625f * t * t + 0.75f;
  }
  if (t < 2.5f / 2.75f) {
    t -= 2.25f / 2.75f;
    return 7.5625f * t * t + 0.9375f;
  }
  t -= 2.625f / 2.75f;
  return 7.5625f * t * t + 0.984375f;
}

void EaseBounceOut::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void EaseBounceOut::update(float t) { inner_->update(t >= 1 ? 1.0f : ease(t)); }

void EaseBounceOut::stop() {
  inner_->stop();
  ActionInterval::stop();
}

}  // namespace stage
