#pragma once
// A standard menu that takes single touches at priority 0 without swallowing them: like any menu it
// fires, on the lift, the item the finger chose at touch-down or at its last move (not whatever the
// sliding row has carried under a still finger), and a sliding layer under it (or the scene's own
// handlers) still sees the same finger. The animal row, the dress-up item panels and the salon's
// tool buttons use it.
//
//   auto* row = MenuPanel::create({tiger, elephant, duck});
//   row->alignItemsHorizontallyWithPadding(100);
//   slidingLayer->addChildWithSize(row, row->contentSize(), AlignCenter);
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "stage/scene/Menu.h"

class MenuPanel : public stage::Menu {
 public:
  static MenuPanel* create();
  static MenuPanel* create(std::initializer_list<stage::MenuItem*> items);
  template <class... Items>
  requires(sizeof...(Items) > 0 &&
           (std::is_convertible_v<Items, stage::MenuItem*> && ...)) static MenuPanel* create(Items... items) {
    return createWithArray(std::vector<stage::MenuItem*>{items...});
  }
  static MenuPanel* createWithItems(const std::vector<stage::MenuItem*>& items) { return createWithArray(items); }
  static MenuPanel* createWithArray(const std::vector<stage::MenuItem*>& items);

  bool initWithArray(const std::vector<stage::MenuItem*>& items);
};
