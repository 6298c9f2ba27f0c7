#pragma once
// Fades a node to opacity 0 from its opacity at start.
#include "stage/action/FadeTo.h"

namespace stage {

class FadeOut : public FadeTo {
 public:
  static FadeOut* create(float duration);

 private:
  explicit FadeOut(float duration) : FadeTo(duration, 0) {}
};

}  // namespace stage
