/*
 * Builds and moves a stack of buttons that folds out from one shared point. begin() stores the
 * layer and scales that each later call uses, the add functions put menus on the layer, and
 * toggle() moves the recorded ones according to menuOpen_.
 */
#include "OptionColumn.h"

#include "stage/action/MoveTo.h"
#include "stage/scene/Layer.h"
#include "stage/scene/Menu.h"
#include "stage/scene/MenuItemPicture.h"

// Must come before any button is added, because addMenu() uses the layer unchecked. Calling it
// again forgets the old buttons but does not take them off their layer.
void OptionColumn::begin(stage::Layer* layer, stage::Vec2 foldedIn, float scaleX, float scaleY, float yOffset) {
  layer_ = layer;
  foldedIn_ = foldedIn;
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  yOffset_ = yOffset;
  buttons_.clear();
  menuOpen_ = 0;
}

// With scales 2 and 1.5 and an offset of 10, the point (100, 200) lands at (200, 310).
stage::Vec2 OptionColumn::place(stage::Vec2 p) const { return {p.x * scaleX_, p.y * scaleY_ + yOffset_}; }

stage::MenuItemPicture* OptionColumn::makeItem(const std::string& picture, Action action) const {
  auto* item = stage::MenuItemPicture::create(picture, picture, [action](stage::MenuItem*) {
    if (action) action();
  });
  item->setScale(scaleX_, scaleY_);
  return item;
}

stage::Menu* OptionColumn::addMenu(stage::MenuItem* item) {
  auto* menu = stage::Menu::create({item});
  menu->setPosition(place(foldedIn_));
  layer_->addChild(menu, kZOrder);
  return menu;
}

stage::Menu* OptionColumn::addButton(stage::MenuItem* item, stage::Vec2 foldedOut) {
  stage::Menu* menu = addMenu(item);
  // Keeps the unscaled design point; place() converts it at each fold.
  buttons_.push_back({menu, foldedOut});
  return menu;
}

stage::Menu* OptionColumn::addButton(const std::string& picture, Action action, stage::Vec2 foldedOut,
                                     stage::MenuItemPicture** item) {
  stage::MenuItemPicture* made = makeItem(picture, std::move(action));
  if (item) *item = made;
  return addButton(made, foldedOut);
}

// Left out of buttons_ on purpose: that list is what gets moved and disabled, and this button has
// to stay usable to unfold the column.
stage::Menu* OptionColumn::addOptionButton(const std::string& picture, Action action, stage::MenuItemPicture** item) {
  stage::MenuItemPicture* made = makeItem(picture, std::move(action));
  if (item) *item = made;
  return addMenu(made);
}

void OptionColumn::setButtonsEnabled(bool enabled) {
  for (const Button& b : buttons_) b.menu->setEnabled(enabled);
}

// Leaves positions and menuOpen_ alone, as the buttons are created at the folded-in point with the
// state at 0.
void OptionColumn::foldIn() { setButtonsEnabled(false); }

void OptionColumn::toggle() {
  // Enabling and disabling act as the fold starts, so a button works while it still slides out.
  const bool opening = menuOpen_ == 0;
  if (opening) setButtonsEnabled(true);
  for (const Button& b : buttons_) {
    // MoveTo starts from wherever the menu stands, so a reversal halfway still takes the full 0.5
    // s.
    b.menu->runAction(stage::MoveTo::create(kFoldSeconds, place(opening ? b.foldedOut : foldedIn_)));
  }
  menuOpen_ = opening ? 1 : 0;
  if (!opening) setButtonsEnabled(false);
}
