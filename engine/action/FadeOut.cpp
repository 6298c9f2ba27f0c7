/*
 * Only builds the action; FadeTo captures the start opacity and does the stepping.
 */
#include "stage/action/FadeOut.h"

namespace stage {

FadeOut* FadeOut::create(float duration) {
  auto* a = new FadeOut(duration);
  a->autorelease();
  return a;
}

}  // namespace stage
