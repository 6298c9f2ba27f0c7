#pragma once
// Fades a node to full opacity (255) from its opacity at start.
#include "stage/action/FadeTo.h"

namespace stage {

class FadeIn : public FadeTo {
 public:
  static FadeIn* create(float duration);

 private:
  explicit FadeIn(float duration) : FadeTo(duration, 255) {}
};

}  // namespace stage
