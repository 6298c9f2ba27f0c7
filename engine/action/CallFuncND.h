#pragma once
// Instant call-back given the node that runs the action and a data pointer chosen at creation.
//   CallFuncND::create(this, &Paint::landed, reinterpret_cast<void*>(index));
#include <functional>

#include "stage/action/ActionInstant.h"

namespace stage {

class CallFuncND : public ActionInstant {
 public:
  static CallFuncND* create(std::function<void(Node*, void*)> fn, void* data);
  template <class T>
  static CallFuncND* create(T* object, void (T::*method)(Node*, void*), void* data) {
    return create([object, method](Node* n, void* d) { (object->*method)(n, d); }, data);
  }
  void execute() override;

 private:
  CallFuncND(std::function<void(Node*, void*)> fn, void* data) : fn_(std::move(fn)), data_(data) {}
  std::function<void(Node*, void*)> fn_;
  void* data_;
};

}  // namespace stage
