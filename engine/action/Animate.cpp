/*
 * Turns interval progress into a frame index and touches the sprite only when that index differs
 * from the last one shown.
 */
#include "stage/action/Animate.h"

#include <cmath>

#include "stage/scene/Sprite.h"

namespace stage {

Animate* Animate::create(Animation* animation) {
  auto* a = new Animate(animation);
  a->autorelease();
  return a;
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // No frame has index -1, so a restarted run sets its frame even if the last run ended on it.
  shown_ = -1;
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(target_);
  const auto& frames = animation_->frames();
  if (!sprite || frames.empty()) return;
  const int n = static_cast<int>(frames.size());
  // frame = floor(elapsed / delay); the small bias keeps exact multiples from rounding down.
  int index = static_cast<int>(std::floor(static_cast<double>(t) * n + 1e-4));
  // With 4 frames, t = 1 gives index 4, which is held at 3.
  if (index >= n) index = n - 1;
  if (index < 0) index = 0;
  if (index == shown_) return;
  shown_ = index;
  sprite->setDisplayFrame(frames[static_cast<std::size_t>(index)]);
}

}  // namespace stage
