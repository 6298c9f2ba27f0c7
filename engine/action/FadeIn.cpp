/*
 * Only builds the action; FadeTo does the stepping towards the fixed end.
 */
#include "stage/action/FadeIn.h"

namespace stage {

FadeIn* FadeIn::create(float duration) {
  auto* a = new FadeIn(duration);
  a->autorelease();
  return a;
}

}  // namespace stage
