#pragma once
// Instant call-back given the node that runs the action.
//   drop->runAction(Sequence::create({DelayTime::create(d), CallFuncN::create(this, &Bath::WaterDropAnimation)}));
#include <functional>

#include "stage/action/ActionInstant.h"

namespace stage {

class CallFuncN : public ActionInstant {
 public:
  static CallFuncN* create(std::function<void(Node*)> fn);
  template <class T>
  static CallFuncN* create(T* object, void (T::*method)(Node*)) {
    return create([object, method](Node* n) { (object->*method)(n); });
  }
  void execute() override;

 private:
  explicit CallFuncN(std::function<void(Node*)> fn) : fn_(std::move(fn)) {}
  std::function<void(Node*)> fn_;
};

}  // namespace stage
