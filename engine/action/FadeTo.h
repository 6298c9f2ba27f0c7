#pragma once
// Fades a node's opacity to a value (0..255) from its opacity at start.
//   backdrop->runAction(FadeTo::create(0.1f, 225));
#include <cstdint>

#include "stage/action/ActionInterval.h"

namespace stage {

class FadeTo : public ActionInterval {
 public:
  static FadeTo* create(float duration, std::uint8_t opacity);
  void startWithTarget(Node* target) override;
  void update(float t) override;

 protected:
  FadeTo(float duration, std::uint8_t opacity) : ActionInterval(duration), end_(opacity) {}
  std::uint8_t end_;
  std::uint8_t start_ = 255;
};

}  // namespace stage
