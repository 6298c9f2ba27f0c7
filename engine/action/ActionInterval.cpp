#include "stage/action/ActionInterval.h"

#include <algorithm>

namespace stage {
namespace {
// Durations below this are "instant": they apply their end state in one step.
constexpr double kTiny = 1e-6;
// Float dt summed over many frames lands a hair short of the duration; finish within this slack.
constexpr double kSlack = 1e-7;
}  // namespace

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0;
  done_ = false;
}

double ActionInterval::advance(double dt) {
  const double duration = duration_;
  elapsed_ += dt;
  if (duration <= kTiny) {
    update(1);
    done_ = true;
    return std::max(0.0, elapsed_ - duration);
  }
  const bool finished = elapsed_ + kSlack >= duration;
  update(finished ? 1.0f : static_cast<float>(elapsed_ / duration));
  if (!finished) return -1;
  done_ = true;
  return std::max(0.0, elapsed_ - duration);
}

void ActionInterval::advanceToProgress(float t) {
  const double to = static_cast<double>(t) * static_cast<double>(duration_);
  if (to > elapsed_)
    advance(to - elapsed_);
  else if (t >= 1 && !done_)
    advance(0);
}

}  // namespace stage
