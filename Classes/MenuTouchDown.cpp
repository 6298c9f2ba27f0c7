/*
 * Turns the standard menu into one that fires at touch-down. touchBegan() lets the base class
 * choose the item and then activates it; the later touch handlers only manage the highlight and
 * the tracking state inherited from the base.
 */
#include "MenuTouchDown.h"

#include "stage/base/Log.h"

MenuTouchDown* MenuTouchDown::create() { return createWithArray({}); }

MenuTouchDown* MenuTouchDown::create(std::initializer_list<stage::MenuItem*> items) {
  return createWithArray(std::vector<stage::MenuItem*>(items));
}

MenuTouchDown* MenuTouchDown::createWithArray(const std::vector<stage::MenuItem*>& items) {
  auto* menu = new MenuTouchDown();
  if (!menu->initWithArray(items)) {
    menu->release();
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

bool MenuTouchDown::initWithArray(const std::vector<stage::MenuItem*>& items) {
  if (!stage::Menu::initWithArray(items)) return false;
  setTouchPriority(0);
  setSwallowsTouches(false);
  return true;
}

bool MenuTouchDown::touchBegan(stage::Touch* touch) {
  // A finger the base class refuses is not tracked and fires nothing.
  if (!stage::Menu::touchBegan(touch)) return false;
  // Claimed with an item under the finger: it fires now, before anyone else sees the finger.
  if (selected_) selected_->activate();
  return true;
}

// Sliding from item A to item B unselects A and selects B, yet only A's callback has run.
void MenuTouchDown::touchMoved(stage::Touch* touch) {
  STAGE_ASSERT(state_ == State::Tracking, "[Menu touchMoved] -- invalid state");
  // As in every menu, the menu's own enabled flag counts at touch-down only.
  highlight(itemForTouch(touch));
}

// Does not call the base version, which fires the chosen item on the lift and would run a callback
// a second time.
void MenuTouchDown::touchEnded(stage::Touch* /*touch*/) {
  STAGE_ASSERT(state_ == State::Tracking, "[Menu touchEnded] -- invalid state");
  endTracking();
}

void MenuTouchDown::touchCancelled(stage::Touch* /*touch*/) {
  STAGE_ASSERT(state_ == State::Tracking, "[Menu touchCancelled] -- invalid state");
  endTracking();
}

// Accepts null, for a finger over no item. The early return keeps an item from being reselected on
// every move within it.
void MenuTouchDown::highlight(stage::MenuItem* item) {
  if (item == selected_) return;
  if (selected_) selected_->unselected();
  selected_ = item;
  if (selected_) selected_->selected();
}

// Returns to Waiting with no touch tracked, so that the next finger can be claimed.
void MenuTouchDown::endTracking() {
  if (selected_) selected_->unselected();
  selected_ = nullptr;
  state_ = State::Waiting;
  trackedTouch_ = -1;
}
