#pragma once
// Runs an action a number of times, restarting it (start values captured again) after each run;
// leftover time carries into the next run.
//   bubble->runAction(Repeat::create(Sequence::create({up, down}), 3));
#include "stage/action/ActionInterval.h"
#include "stage/base/RefPtr.h"

namespace stage {

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned times);
  void startWithTarget(Node* target) override;
  double advance(double dt) override;
  void update(float t) override;
  void stop() override;

 private:
  Repeat(FiniteTimeAction* action, unsigned times)
      : ActionInterval(action->duration() * static_cast<float>(times)), inner_(action), times_(times) {}
  RefPtr<FiniteTimeAction> inner_;
  unsigned times_;
  unsigned count_ = 0;
  bool innerStarted_ = false;
};

}  // namespace stage
