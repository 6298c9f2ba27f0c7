#pragma once
// An action with a duration (instant actions have 0). Composites (Sequence, Repeat) drive their
// members with `advance`, which carries leftover time from one member to the next.
#include "stage/action/Action.h"

namespace stage {

class FiniteTimeAction : public Action {
 public:
  float duration() const { return duration_; }

  // Advances by dt. Returns the unused part of dt (>= 0) once the action has finished in this call,
  // or a negative number while it still runs.
  virtual double advance(double dt) = 0;
  void step(float dt) override { advance(dt); }
  bool isDone() const override { return done_; }
  // Applies progress t in [0, 1] (easing may pass values slightly outside).
  virtual void update(float t) = 0;

 protected:
  // What a composite returns when a member's call-back stopped it mid-step: finished, nothing left.
  double stopped() {
    done_ = true;
    return 0;
  }
  explicit FiniteTimeAction(float duration) : duration_(duration < 0 ? 0 : duration) {}
  float duration_;
  bool done_ = false;
};

}  // namespace stage
