#include "stage/action/RepeatForever.h"

namespace stage {

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
  auto* r = new RepeatForever(action);
  r->autorelease();
  return r;
}

void RepeatForever::startWithTarget(Node* target) {
  Action::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::step(float dt) {
  double remaining = dt;
  // A member of no length would otherwise restart forever within one frame.
  const bool once = inner_->duration() <= 1e-6f;
  for (;;) {
    const double left = inner_->advance(remaining);
    if (left < 0 || !target_) return;  // still running, or a call-back stopped us
    inner_->stop();
    inner_->startWithTarget(target_);
    if (once || left <= 0) return;
    remaining = left;
  }
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

}  // namespace stage
