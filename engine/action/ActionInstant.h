#pragma once
// An action with no duration: it does its work at the step it starts in and passes all of dt on.
#include "stage/action/FiniteTimeAction.h"

namespace stage {

class ActionInstant : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void update(float t) override;
  // The instant's work.
  virtual void execute() = 0;

 protected:
  ActionInstant() : FiniteTimeAction(0) {}
  bool executed_ = false;
};

}  // namespace stage
