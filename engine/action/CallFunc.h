/*
 * Wraps a function, or a member call bound to an object, in an action.
 */
#pragma once
// Instant call-back with no argument.
//   node->runAction(Sequence::create({DelayTime::create(1), CallFunc::create([this] { next(); })}));
//   CallFunc::create(this, &Duck_Bath::resetflag);
#include <functional>

#include "stage/action/ActionInstant.h"

namespace stage {

class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> fn);
  template <class T>
  static CallFunc* create(T* object, void (T::*method)()) {
    // The lambda holds a bare pointer, so the object must still be alive whenever the action
    // fires.
    return create([object, method] { (object->*method)(); });
  }
  void execute() override;

 private:
  explicit CallFunc(std::function<void()> fn) : fn_(std::move(fn)) {}
  std::function<void()> fn_;
};

}  // namespace stage
