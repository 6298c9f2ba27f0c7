/*
 * Builds a menu whose touches stay visible to other handlers; the create() forms all end in
 * createWithArray(), which allocates, initialises and autoreleases.
 */
#include "MenuPanel.h"

MenuPanel* MenuPanel::create() { return createWithArray({}); }

MenuPanel* MenuPanel::create(std::initializer_list<stage::MenuItem*> items) {
  return createWithArray(std::vector<stage::MenuItem*>(items));
}

MenuPanel* MenuPanel::createWithArray(const std::vector<stage::MenuItem*>& items) {
  auto* menu = new MenuPanel();
  // A failed set-up gives back the reference from new, and the caller gets null.
  if (!menu->initWithArray(items)) {
    menu->release();
    return nullptr;
  }
  menu->autorelease();
  return menu;
}

bool MenuPanel::initWithArray(const std::vector<stage::MenuItem*>& items) {
  if (!stage::Menu::initWithArray(items)) return false;
  // Widgets' priority, and the touch stays with whoever else wants it.
  setTouchPriority(0);
  setSwallowsTouches(false);
  return true;
}
