#pragma once
// Runs an action again and again until stopped, restarting it (start values captured again) after
// each run with the leftover time. A member of zero duration runs once per frame.
//   eye->runAction(RepeatForever::create(Animate::create(blink)));
#include "stage/action/Action.h"
#include "stage/action/FiniteTimeAction.h"
#include "stage/base/RefPtr.h"

namespace stage {

class RepeatForever : public Action {
 public:
  static RepeatForever* create(FiniteTimeAction* action);
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  void stop() override;
  FiniteTimeAction* inner() const { return inner_.get(); }

 private:
  explicit RepeatForever(FiniteTimeAction* action) : inner_(action) {}
  RefPtr<FiniteTimeAction> inner_;
};

}  // namespace stage
