/*
 * Gives the retained object, not the running node, to the function, skipping an empty one.
 */
#include "stage/action/CallFuncO.h"

namespace stage {

CallFuncO* CallFuncO::create(std::function<void(Ref*)> fn, Ref* object) {
  auto* a = new CallFuncO(std::move(fn), object);
  a->autorelease();
  return a;
}

void CallFuncO::execute() {
  if (fn_) fn_(object_.get());
}

}  // namespace stage
