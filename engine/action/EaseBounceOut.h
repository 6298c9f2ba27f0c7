#pragma once
// Bounce easing at the end: the wrapped action reaches its end, bounces back and settles.
//   menu->runAction(EaseBounceOut::create(MoveTo::create(1.0f, home)));
#include "stage/action/ActionInterval.h"
#include "stage/base/RefPtr.h"

namespace stage {

class EaseBounceOut : public ActionInterval {
 public:
  static EaseBounceOut* create(FiniteTimeAction* inner);
  static float ease(float t);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  explicit EaseBounceOut(FiniteTimeAction* inner) : ActionInterval(inner->duration()), inner_(inner) {}
  RefPtr<FiniteTimeAction> inner_;
};

}  // namespace stage
