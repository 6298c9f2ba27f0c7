#pragma once
// A thing a Menu can fire. Its hit area is (0, 0, content size) in its own node space. `activate()`
// calls the callback with the item, if the item is enabled. Selecting highlights it.
//
//   item->setCallback([this](MenuItem* sender) { ... });
#include <functional>

#include "stage/scene/Node.h"

namespace stage {

class MenuItem : public Node {
 public:
  using Callback = std::function<void(MenuItem* sender)>;
  static MenuItem* create(Callback callback = {});
  MenuItem();

  void setCallback(Callback cb) { callback_ = std::move(cb); }
  bool hasCallback() const { return static_cast<bool>(callback_); }
  virtual void activate();
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  // (0, 0, content size) in the parent's space, i.e. the bounding box.
  Rect rect() const { return boundingBox(); }
  // Whether a world point lies on the item, tested in the item's own node space.
  bool containsWorldPoint(Vec2 worldPoint) const;

 private:
  Callback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

}  // namespace stage
