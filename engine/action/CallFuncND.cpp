/*
 * Gives the running node and the stored pointer to the function; the pointer is neither read
 * through nor freed.
 */
#include "stage/action/CallFuncND.h"

namespace stage {

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> fn, void* data) {
  auto* a = new CallFuncND(std::move(fn), data);
  a->autorelease();
  return a;
}

void CallFuncND::execute() {
  if (fn_) fn_(target_, data_);
}

}  // namespace stage
