#pragma once
// The back key: delivered to every registered handler (layers that enabled the keypad while in the
// running scene), in registration order. Changes during delivery take effect afterwards.
#include <cstddef>
#include <vector>

#include "stage/base/RefPtr.h"
#include "stage/core/TouchHandler.h"

namespace stage {

class Ref;

class KeypadDispatcher {
 public:
  void add(BackKeyHandler* handler, Ref* owner);
  void remove(BackKeyHandler* handler);
  void removeAll();
  bool has(const BackKeyHandler* handler) const;
  std::size_t count() const { return entries_.size(); }
  void dispatchBack();

 private:
  struct Entry {
    BackKeyHandler* handler;
    RefPtr<Ref> owner;
    bool removed = false;
  };
  std::vector<Entry> entries_;
  bool dispatching_ = false;
};

}  // namespace stage
