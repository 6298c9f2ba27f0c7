#pragma once
// An action spread over its duration: each step adds dt to the elapsed time and applies
// update(min(1, elapsed / duration)); a duration of ~0 applies update(1) at once. Subclasses
// capture their start values in startWithTarget (calling the base first) and write in update(t).
#include "stage/action/FiniteTimeAction.h"

namespace stage {

class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  double elapsed() const { return elapsed_; }

 protected:
  explicit ActionInterval(float duration) : FiniteTimeAction(duration) {}
  // For composites eased as a whole: advances to time t x duration (never back), finishing at t >= 1.
  void advanceToProgress(float t);
  double elapsed_ = 0;
};

}  // namespace stage
