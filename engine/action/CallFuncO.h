#pragma once
// Instant call-back given an object chosen at creation (retained by the action).
//   CallFuncO::create(this, &AlertView::buttonPressed, this);
#include <functional>

#include "stage/action/ActionInstant.h"
#include "stage/base/RefPtr.h"

namespace stage {

class CallFuncO : public ActionInstant {
 public:
  static CallFuncO* create(std::function<void(Ref*)> fn, Ref* object);
  template <class T>
  static CallFuncO* create(T* target, void (T::*method)(Ref*), Ref* object) {
    return create([target, method](Ref* o) { (target->*method)(o); }, object);
  }
  void execute() override;

 private:
  CallFuncO(std::function<void(Ref*)> fn, Ref* object) : fn_(std::move(fn)), object_(object) {}
  std::function<void(Ref*)> fn_;
  RefPtr<Ref> object_;
};

}  // namespace stage
