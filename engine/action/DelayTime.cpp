/*
 * Only builds the action; the duration passed to the base does the waiting.
 */
#include "stage/action/DelayTime.h"

namespace stage {

DelayTime* DelayTime::create(float duration) {
  auto* a = new DelayTime(duration);
  a->autorelease();
  return a;
}

}  // namespace stage
