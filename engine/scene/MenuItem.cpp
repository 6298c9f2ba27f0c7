/*
 * Hit testing and firing for menu items: touches are tested in the item's own space, so rotation
 * and scale count.
 */
#include "stage/scene/MenuItem.h"

#include "stage/base/RefPtr.h"

namespace stage {

MenuItem::MenuItem() { anchor_ = {0.5f, 0.5f}; }

MenuItem* MenuItem::create(Callback callback) {
  auto* item = stage::create<MenuItem>();
  item->setCallback(std::move(callback));
  return item;
}

void MenuItem::activate() {
  if (!enabled_ || !callback_) return;
  RefPtr<MenuItem> keep(this);  // a callback may remove its own menu
  // Runs from a copy, since the callback may call setCallback on this item.
  Callback cb = callback_;
  cb(this);
}

bool MenuItem::containsWorldPoint(Vec2 worldPoint) const {
  const Vec2 local = convertToNodeSpace(worldPoint);
  return Rect(0, 0, contentSize().width, contentSize().height).containsPoint(local);
}

}  // namespace stage
