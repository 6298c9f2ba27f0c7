#pragma once
// Waits: does nothing for its duration (a pause inside a sequence).
#include "stage/action/ActionInterval.h"

namespace stage {

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float) override {}

 private:
  explicit DelayTime(float duration) : ActionInterval(duration) {}
};

}  // namespace stage
