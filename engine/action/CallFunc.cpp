/*
 * Builds the autoreleased call-back action and, when executed, calls its function unless that is
 * empty.
 */
#include "stage/action/CallFunc.h"

namespace stage {

CallFunc* CallFunc::create(std::function<void()> fn) {
  auto* a = new CallFunc(std::move(fn));
  a->autorelease();
  return a;
}

void CallFunc::execute() {
  if (fn_) fn_();
}

}  // namespace stage
