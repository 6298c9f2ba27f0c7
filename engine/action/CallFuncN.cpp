/*
 * Builds the action and gives its current target to the function, skipping an empty one.
 */
#include "stage/action/CallFuncN.h"

namespace stage {

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
  auto* a = new CallFuncN(std::move(fn));
  a->autorelease();
  return a;
}

void CallFuncN::execute() {
  if (fn_) fn_(target_);
}

}  // namespace stage
