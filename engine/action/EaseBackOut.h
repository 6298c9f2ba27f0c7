#pragma once
// Back-out easing: the wrapped action overshoots its end a little and comes back to it.
//   panel->runAction(EaseBackOut::create(MoveTo::create(0.5f, shown)));
#include "stage/action/ActionInterval.h"
#include "stage/base/RefPtr.h"

namespace stage {

class EaseBackOut : public ActionInterval {
 public:
  static EaseBackOut* create(FiniteTimeAction* inner);
  static float ease(float t);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  explicit EaseBackOut(FiniteTimeAction* inner) : ActionInterval(inner->duration()), inner_(inner) {}
  RefPtr<FiniteTimeAction> inner_;
};

}  // namespace stage
