/*
 * Runs a menu as a small state machine over one touch at a time and lays its items out in rows or
 * columns. A touch that begins on a usable item moves it from Waiting to Tracking; moves shift the
 * highlight, and the end activates the highlighted item, while cancelling or leaving the scene
 * only clears it. The selected item is a plain pointer shared by these steps, so removing children
 * must clear it too.
 */
#include "stage/scene/Menu.h"

#include "stage/base/Log.h"
#include "stage/base/RefPtr.h"
#include "stage/core/Director.h"

namespace stage {

Menu* Menu::create() { return createWithArray({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithArray(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithArray(const std::vector<MenuItem*>& items) {
  auto* menu = new Menu();
  if (!menu->initWithArray(items)) {
    menu->release();
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItem*>& items) {
  if (!Layer::init()) return false;
  setTouchMode(TouchMode::Single);
  setTouchPriority(kPriority);
  setSwallowsTouches(true);
  setTouchEnabled(true);
  const Size win = Director::instance().winSize();
  setContentSize(win);
  // The layer is placed by its origin, so item position (0, 0) is the window's centre, around
  // which the align methods work.
  setPosition(win.width / 2, win.height / 2);
  int z = 0;
  for (MenuItem* item : items) {
    if (item) addChild(item, z);
    // Null entries still use up a z value, so the others keep their list index as z.
    ++z;
  }
  return true;
}

bool Menu::canClaim() const {
  if (!isVisible() || !enabled_) return false;
  // A hidden ancestor hides the menu as well, so it must not take touches.
  for (const Node* p = parent(); p; p = p->parent())
    if (!p->isVisible()) return false;
  return true;
}

MenuItem* Menu::itemForTouch(Touch* touch) const {
  const Vec2 at = touch->location();
  for (Node* child : children()) {
    auto* item = dynamic_cast<MenuItem*>(child);
    // The first match in child order wins where items overlap.
    if (item && item->isVisible() && item->isEnabled() && item->containsWorldPoint(at)) return item;
  }
  return nullptr;
}

bool Menu::touchBegan(Touch* touch) {
  // While one touch is tracked, a second is refused.
  if (state_ != State::Waiting || !canClaim()) return false;
  selected_ = itemForTouch(touch);
  if (!selected_) return false;
  selected_->selected();
  state_ = State::Tracking;
  trackedTouch_ = touch->id();
  return true;
}

void Menu::touchMoved(Touch* touch) {
  STAGE_ASSERT(state_ == State::Tracking, "[Menu touchMoved] -- invalid state");
  // May be null: sliding off drops the highlight, sliding onto another item selects that one.
  MenuItem* now = itemForTouch(touch);
  if (now == selected_) return;
  if (selected_) selected_->unselected();
  selected_ = now;
  if (selected_) selected_->selected();
}

void Menu::touchEnded(Touch* /*touch*/) {
  STAGE_ASSERT(state_ == State::Tracking, "[Menu touchEnded] -- invalid state");
  RefPtr<Menu> keep(this);  // the item's callback may remove this menu
  // The item chosen at began or at the last move fires, even if the row slid on under a still finger.
  RefPtr<MenuItem> item(selected_);
  if (selected_) selected_->unselected();
  selected_ = nullptr;
  // Back to Waiting before activate, so the callback meets a menu ready for a new touch.
  state_ = State::Waiting;
  trackedTouch_ = -1;
  if (item) item->activate();
}

void Menu::touchCancelled(Touch* /*touch*/) {
  STAGE_ASSERT(state_ == State::Tracking, "[Menu touchCancelled] -- invalid state");
  if (selected_) selected_->unselected();
  selected_ = nullptr;
  state_ = State::Waiting;
  trackedTouch_ = -1;
}

void Menu::onExit() {
  if (state_ == State::Tracking) {
    if (selected_) selected_->unselected();
    selected_ = nullptr;
    state_ = State::Waiting;
  }
  Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
  // Prevents a dangling selection; the state stays Tracking, so a further move can pick another
  // item.
  if (child && child == selected_) {
    selected_->unselected();
    selected_ = nullptr;
  }
  Layer::removeChild(child, cleanup);
}

void Menu::removeAllChildren(bool cleanup) {
  if (selected_) selected_->unselected();
  selected_ = nullptr;
  Layer::removeAllChildren(cleanup);
}

void Menu::alignItemsHorizontally() { alignItemsHorizontallyWithPadding(5); }

void Menu::alignItemsHorizontallyWithPadding(float padding) {
  // Starts at minus one padding because the loop adds one per item. Widths 100 and 60 with padding
  // 5 give -5 + 105 + 65 = 165, so x starts at -82.5 and the items land at -32.5 and 52.5.
  float total = -padding;
  for (Node* c : children()) total += c->contentSize().width * c->scaleX() + padding;
  float x = -total / 2;
  for (Node* c : children()) {
    const float w = c->contentSize().width * c->scaleX();
    c->setPosition(x + w / 2, 0);
    x += w + padding;
  }
}

void Menu::alignItemsVertically() { alignItemsVerticallyWithPadding(5); }

void Menu::alignItemsVerticallyWithPadding(float padding) {
  float total = -padding;
  for (Node* c : children()) total += c->contentSize().height * c->scaleY() + padding;
  // Starts at the top edge and works down, so the first child is highest. Heights 40 and 20 with
  // padding 5 total 65, placing them at 12.5 and -22.5.
  float y = total / 2;
  for (Node* c : children()) {
    const float h = c->contentSize().height * c->scaleY();
    c->setPosition(0, y - h / 2);
    y -= h + padding;
  }
}

}  // namespace stage
