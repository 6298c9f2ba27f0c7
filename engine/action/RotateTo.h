#pragma once
// Rotates a node to an angle in degrees (positive clockwise), linearly from its rotation at
// start (no wrap-around: from 350 to 10 it turns back through 180).
//   tail->runAction(RotateTo::create(0.5f, -30));
#include "stage/action/ActionInterval.h"

namespace stage {

class RotateTo : public ActionInterval {
 public:
  static RotateTo* create(float duration, float degrees);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 private:
  RotateTo(float duration, float degrees) : ActionInterval(duration), end_(degrees) {}
  float end_;
  float start_ = 0;
};

}  // namespace stage
