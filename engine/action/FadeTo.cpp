/*
 * Interpolates linearly from the opacity captured at start, and sets the exact end value once t
 * reaches 1.
 */
#include "stage/action/FadeTo.h"

#include <cmath>

#include "stage/scene/Node.h"

namespace stage {

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
  auto* a = new FadeTo(duration, opacity);
  a->autorelease();
  return a;
}

void FadeTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->opacity();
}

void FadeTo::update(float t) {
  if (!target_) return;
  float v = static_cast<float>(start_) + (static_cast<float>(end_) - static_cast<float>(start_)) * t;
  // Easing may pass t below 0: fading from 255 to 0, t = -0.1 gives 280.5, which does not fit the
  // byte.
  v = v < 0 ? 0 : (v > 255 ? 255 : v);
  target_->setOpacity(t >= 1 ? end_ : static_cast<std::uint8_t>(v));
}

}  // namespace stage
