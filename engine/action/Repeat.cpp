/*
 * Drives the wrapped action through its runs within one advance call for as long as time is left
 * over, starting and stopping it around each run.
 */
#include "stage/action/Repeat.h"

namespace stage {

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
  auto* r = new Repeat(action, times);
  r->autorelease();
  return r;
}

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  count_ = 0;
  innerStarted_ = false;
}

double Repeat::advance(double dt) {
  elapsed_ += dt;
  double remaining = dt;
  // With times 0 the loop is skipped and the whole of dt is returned as unused.
  while (count_ < times_) {
    if (!innerStarted_) {
      inner_->startWithTarget(target_);
      innerStarted_ = true;
    }
    const double left = inner_->advance(remaining);
    if (left < 0) return -1;
    if (!target_) return stopped();  // a call-back stopped us (e.g. removed the node with cleanup)
    inner_->stop();
    innerStarted_ = false;
    ++count_;
    remaining = left;
  }
  done_ = true;
  return remaining;
}

void Repeat::update(float t) { advanceToProgress(t); }

void Repeat::stop() {
  // Finished runs were already stopped in advance(), so only one still in progress is stopped
  // here.
  if (innerStarted_) inner_->stop();
  innerStarted_ = false;
  ActionInterval::stop();
}

}  // namespace stage
