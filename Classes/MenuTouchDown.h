#pragma once
// A menu that fires the touched item as soon as the finger goes down. It takes single touches at
// priority 0 without swallowing them, so the scene's own handlers get the same finger right after the
// item's callback: a bath tool picked up at touch-down follows that finger straight from its button.
// Moving onto another item only moves the highlight; lifting or cancelling only removes it. A move,
// lift or cancel that comes while no touch is tracked is reported through the assertion log.
//
//   auto* shampoo = MenuTouchDown::create({shampooItem});
//   shampoo->setPosition(designPoint(48, 783));
//   addChild(shampoo);
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "stage/scene/Menu.h"

class MenuTouchDown : public stage::Menu {
 public:
  static MenuTouchDown* create();
  static MenuTouchDown* create(std::initializer_list<stage::MenuItem*> items);
  template <class... Items>
  requires(sizeof...(Items) > 0 &&
           (std::is_convertible_v<Items, stage::MenuItem*> && ...)) static MenuTouchDown* create(Items... items) {
    return createWithArray(std::vector<stage::MenuItem*>{items...});
  }
  static MenuTouchDown* createWithItems(const std::vector<stage::MenuItem*>& items) { return createWithArray(items); }
  static MenuTouchDown* createWithArray(const std::vector<stage::MenuItem*>& items);

  bool initWithArray(const std::vector<stage::MenuItem*>& items);

  bool touchBegan(stage::Touch* touch) override;
  void touchMoved(stage::Touch* touch) override;
  void touchEnded(stage::Touch* touch) override;
  void touchCancelled(stage::Touch* touch) override;

 private:
  void highlight(stage::MenuItem* item);
  void endTracking();
};
