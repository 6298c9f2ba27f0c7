#pragma once
// The standard menu: a window-sized layer placed at the window centre by its origin (anchor
// ignored), whose children are its items (z = list index). Targeted touch handler at -128, swallows.
//
// Began: claims only while it tracks no touch, is visible and enabled, every ancestor is visible,
// and an enabled, visible item (first in child order) contains the touch in the item's own space;
// that item is highlighted. Moved: highlights the item under the finger (or none), which becomes the
// selected one. Ended: unhighlights and activates the selected item; it does not look again under
// the lift point, so a row that moves under a still finger fires the item first touched. Cancelled:
// unhighlights only. The menu's own enabled flag is read at began only: a menu disabled while it
// tracks keeps the touch, and the lift still fires the selected item if that item is enabled.
//
// Subclasses (touch-down menus, panels) override the four touch phases and may change the priority
// and swallow flag with setTouchPriority / setSwallowsTouches before entering; `itemForTouch`,
// `state()` and `selectedItem()` are there for them.
//
//   auto* play = MenuItemPicture::create("play.png", "play.png", [](MenuItem*) { ... });
//   auto* menu = Menu::create({play});
//   menu->setPosition(Vec2::zero());
//   play->setPosition(384, 300);
//   layer->addChild(menu, 2);
//   menu->alignItemsHorizontallyWithPadding(10);
#include <initializer_list>
#include <vector>

#include "stage/scene/Layer.h"
#include "stage/scene/MenuItem.h"

namespace stage {

class Menu : public Layer {
 public:
  enum class State { Waiting, Tracking };
  static constexpr int kPriority = -128;

  static Menu* create();
  static Menu* create(std::initializer_list<MenuItem*> items);
  static Menu* createWithArray(const std::vector<MenuItem*>& items);
  template <class... Items>
  requires(sizeof...(Items) > 0 &&
           (std::is_convertible_v<Items, MenuItem*> && ...)) static Menu* create(Items... items) {
    return createWithArray(std::vector<MenuItem*>{items...});
  }
  bool init() override;
  bool initWithArray(const std::vector<MenuItem*>& items);

  void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }
  State state() const { return state_; }
  MenuItem* selectedItem() const { return selected_; }

  void alignItemsHorizontally();  // padding 5
  void alignItemsHorizontallyWithPadding(float padding);
  void alignItemsVertically();  // padding 5
  void alignItemsVerticallyWithPadding(float padding);

  bool touchBegan(Touch* touch) override;
  void touchMoved(Touch* touch) override;
  void touchEnded(Touch* touch) override;
  void touchCancelled(Touch* touch) override;

  void onExit() override;
  // A highlighted item that leaves the menu is let go first: the later phases of its finger find no
  // item to unhighlight or fire.
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildren(bool cleanup = true) override;

 protected:
  // The first visible, enabled item (child order) containing the touch in its own space, or null.
  MenuItem* itemForTouch(Touch* touch) const;
  // Menu visible and enabled, every ancestor visible.
  bool canClaim() const;
  State state_ = State::Waiting;
  MenuItem* selected_ = nullptr;
  int trackedTouch_ = -1;

 private:
  bool enabled_ = true;
};

}  // namespace stage
