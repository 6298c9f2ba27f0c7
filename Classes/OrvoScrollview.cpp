/*
 * Runs a draggable row of menu items through two touch handlers that see the same finger. The
 * layer claims every touch without swallowing it and moves the menu node, while the menu
 * highlights the item under the finger and decides at lift whether it was a tap. They share no
 * flags: the menu compares x positions, the layer keeps its own last point and delta. Each layer
 * gesture ends in letGo, which picks a resting move and clears the gesture's state for the next
 * one.
 */
#include "OrvoScrollview.h"

#include <cmath>

#include "stage/action/EaseBackOut.h"
#include "stage/action/MoveTo.h"
#include "stage/base/Log.h"
#include "stage/base/RefPtr.h"
#include "stage/core/Director.h"
#include "stage/scene/MenuItem.h"

float getposX = 0;
float getposY = 0;

namespace {
// The file the invalid-state reports name (the assertion log's own __FILE__ is a build path).
constexpr const char* kSourceFile = "Classes/OrvoScrollview";
}  // namespace

// ---- OrvoScrollingMenu ----

OrvoScrollingMenu* OrvoScrollingMenu::createWithArray(const std::vector<stage::MenuItem*>& items) {
  auto* menu = new OrvoScrollingMenu();
  if (!menu->initWithArray(items)) {
    menu->release();
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

// Only travel on the side of the latest move counts. With touch-down at 100 and the last move at
// 112, a lift at 112 gives d = 12 and fires, while one at 115 gives 15 and does not. A finger
// whose last move is exactly at the start fires without a distance test.
bool OrvoScrollingMenu::liftFires(float downX, float moveX, float liftX) {
  const float d = liftX - downX;
  if (moveX > downX) return d < kTapSlack;
  if (moveX < downX) return -d < kTapSlack;
  return true;
}

void OrvoScrollingMenu::reportState(int line, const char* phase) const {
  stage::assertionFailed(kSourceFile, phase, line, "state == Tracking", "[OrvoScrollingMenu] -- invalid state");
}

bool OrvoScrollingMenu::touchBegan(stage::Touch* touch) {
  if (!stage::Menu::touchBegan(touch)) return false;
  // Only the finger this menu follows sets the tap reference; a second finger elsewhere must not.
  touchPoint = touch->location();
  touchDownX = touchPoint.x;
  // Starting the latest move at the touch-down x lets a tap with no move events reach the
  // unconditional true in liftFires.
  latestMoveX = touchPoint.x;
  return true;
}

void OrvoScrollingMenu::touchMoved(stage::Touch* touch) {
  touchPoint = touch->location();
  latestMoveX = touchPoint.x;
  if (state_ != State::Tracking) reportState(__LINE__, "touchMoved");
  // Disabling the menu during a drag makes this null, so the highlight goes and the later lift has
  // no item to fire.
  stage::MenuItem* now = isEnabled() ? itemForTouch(touch) : nullptr;
  if (now == selected_) return;
  if (selected_) selected_->unselected();
  selected_ = now;
  if (selected_) selected_->selected();
}

void OrvoScrollingMenu::touchEnded(stage::Touch* touch) {
  liftPoint = touch->location();
  liftX = liftPoint.x;
  if (state_ != State::Tracking) reportState(__LINE__, "touchEnded");
  stage::RefPtr<OrvoScrollingMenu> keep(this);  // the item's action may take the scene down
  stage::MenuItem* item = selected_;
  if (item) item->unselected();
  selected_ = nullptr;
  // The tracking state is cleared before the action runs, so code called from activate finds the
  // menu already waiting for a new touch.
  state_ = State::Waiting;
  trackedTouch_ = -1;
  if (item && isEnabled() && liftFires(touchDownX, latestMoveX, liftX)) {
    // Written before activate, because the item's action may read the lift point at once.
    getposX = liftPoint.x;
    getposY = liftPoint.y;
    item->activate();
  }
}

void OrvoScrollingMenu::touchCancelled(stage::Touch* /*touch*/) {
  if (state_ != State::Tracking) reportState(__LINE__, "touchCancelled");
  if (selected_) selected_->unselected();
  selected_ = nullptr;
  state_ = State::Waiting;
  trackedTouch_ = -1;
}

// ---- OrvoScroll ----

OrvoScroll::Release OrvoScroll::releaseOf(float menuX, float halfLength, float windowWidth, bool liftInBand,
                                          float lastDeltaX) {
  // A row shorter than the window has one resting place, x = halfLength. For a longer one, with
  // halfLength 600 and window 768, x may rest from 168 to 600: 610 goes to the start, 160 to the
  // end. Being past an end is tested before the fling, so a fast drag beyond an end still comes
  // back.
  if (2 * halfLength < windowWidth) return menuX != halfLength ? Release::ToStart : Release::Stay;
  if (menuX > halfLength) return Release::ToStart;
  if (menuX < windowWidth - halfLength) return Release::ToEnd;
  if (liftInBand && std::fabs(lastDeltaX) > kFlingMinDelta) return Release::Fling;
  return Release::Stay;
}

OrvoScroll* OrvoScroll::create(const std::vector<stage::MenuItem*>& items, int spacing, stage::Vec2 position,
                               SlideDirection1 direction) {
  auto* strip = new OrvoScroll();
  if (!strip->initWithItems(items, spacing, position, direction)) {
    strip->release();
    return nullptr;
  }
  strip->autorelease();
  return strip;
}

bool OrvoScroll::initWithItems(const std::vector<stage::MenuItem*>& items, int spacing_, stage::Vec2 at,
                               SlideDirection1 direction_) {
  if (!stage::Layer::init()) return false;
  const stage::Size win = stage::Director::instance().winSize();
  windowWidth_ = win.width;
  spacing = static_cast<float>(spacing_);
  position = at;
  direction = direction_;
  for (stage::MenuItem* item : items) {
    if (!item) continue;
    // The last non-null item sets the size used for the whole row, so the items are expected to be
    // of equal size.
    itemWidth = item->contentSize().width * win.width / 768;
    itemHeight = item->contentSize().height * win.height / 1024;
  }
  itemCount = static_cast<float>(items.size());
  menu = OrvoScrollingMenu::createWithArray(items);
  if (!menu) {
    stage::log("error: the item menu of a strip could not be made");
    return false;
  }
  // Each item brings one spacing, the last included. Ten items 100 wide with spacing 10 give (1000
  // + 100) / 2 = 550, so in a 768 window the start x is 550 and the end x 218.
  halfLength = (itemCount * itemWidth + spacing * itemCount) / 2;
  menu->alignItemsHorizontallyWithPadding(spacing);
  menu->setPosition(startPosition());
  addChild(menu);
  setTouchMode(stage::TouchMode::Single);
  setTouchPriority(kTouchPriority);
  setSwallowsTouches(false);
  setTouchEnabled(true);
  return true;
}

void OrvoScroll::applyHidden(bool hidden) { menu->setVisible(!hidden); }

// Both flags are needed: one stops the items, the other stops dragging. letGo tests neither, so a
// lift can still slide the row to an end.
void OrvoScroll::touchOff(bool off) {
  menu->setEnabled(!off);
  touchDisabled = off;
}

void OrvoScroll::moveRow(stage::Vec2 target, float seconds, bool backOut) {
  // A move still running (a fling, a page move) would keep writing the row after this one.
  menu->stopAllActions();
  stage::FiniteTimeAction* move = stage::MoveTo::create(seconds, target);
  if (backOut) move = stage::EaseBackOut::create(move);
  menu->runAction(move);
}

void OrvoScroll::resetPosition() { moveRow(startPosition(), kResetSeconds, false); }
void OrvoScroll::moveToPreviousPage() { moveRow(startPosition(), kPageSeconds, false); }
void OrvoScroll::moveToNextPage() { moveRow(endPosition(), kPageSeconds, false); }

// Only y is tested, and both bounds are exclusive: with position.y 190 and itemHeight 100, a point
// counts from just above 140 to just below 240.
bool OrvoScroll::inItemBand(stage::Vec2 p) const {
  return position.y - itemHeight / 2 < p.y && p.y < position.y + itemHeight / 2;
}

bool OrvoScroll::touchBegan(stage::Touch* touch) {
  const stage::Vec2 p = touch->location();
  if (inItemBand(p)) inBand = true;
  lastTouch = p;
  return true;
}

void OrvoScroll::touchMoved(stage::Touch* touch) {
  if (touchDisabled || !inBand) return;
  const stage::Vec2 p = touch->location();
  // The delta is taken before the band test but lastTouch moves only inside the band. A finger
  // that leaves and returns therefore shifts the row by the whole distance since its last point
  // inside.
  lastDelta = lastTouch - p;
  if (!inItemBand(p)) return;
  menu->setPosition(menu->positionX() + (p.x - lastTouch.x), menu->positionY());
  lastTouch = p;
}

void OrvoScroll::letGo(stage::Vec2 lift, bool allowFling) {
  const Release what =
      releaseOf(menu->positionX(), halfLength, windowWidth_, allowFling && inItemBand(lift), lastDelta.x);
  switch (what) {
    case Release::ToStart:
      moveToPreviousPage();
      break;
    case Release::ToEnd:
      moveToNextPage();
      break;
    case Release::Fling:
      // The delta is previous minus latest, so subtracting it carries on in the finger's
      // direction: a last move 20 to the right gives -20 and a target 60 further right.
      moveRow({menu->positionX() - kFlingFactor * lastDelta.x, menu->positionY()}, kFlingSeconds, true);
      break;
    case Release::Stay:
      break;
  }
  // Without this reset, a later tap in the band with no move would fling the row by the old delta.
  lastDelta = stage::Vec2();
  inBand = false;
}

void OrvoScroll::touchEnded(stage::Touch* touch) { letGo(touch->location(), true); }

// A cancelled finger lets go of the row as a lift would, without a fling.
void OrvoScroll::touchCancelled(stage::Touch* touch) { letGo(touch->location(), false); }
