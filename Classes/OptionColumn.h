#pragma once
// The folding column of navigation buttons under a scene's option button (bath, hair salon, dress-up).
//
// Every button is an image item (one picture as normal and selected image, scaled by the design scales)
// alone in a standard menu, added to the scene layer at z 2 on one shared folded-in point. The option
// button, added last, lies on top of the folded stack and is always enabled. `toggle()` (the scene's
// `selectAction`) folds out: the column buttons are enabled at once and move in 0.5 s to their own
// points; folded out, it moves them back to the shared point and disables them at once. Running moves
// are not stopped, so a second tap mid-fold turns the buttons back from where they are.
//
// Points are design points, placed at (x * scaleX, y * scaleY + yOffset). Buttons that sit outside the
// column (a previous or done button) are the scene's own plain menus.
//
//   column.begin(this, {710, 812}, designScaleX, designScaleY);
//   homeMenu = column.addButton("bath_button_home.png", [this] { homeAction(); }, {710, 192}, &homeItem);
//   soundMenu = column.addButton(makeSoundItem(SoundFamily::BathSalon), {710, 492});
//   ...                                           // every button in the order it is drawn
//   optionMenu = column.addOptionButton("bath_button_option.png", [this] { selectAction(); }, &optionItem);
//   column.foldIn();                              // end of set-up: the column buttons start disabled
//   void Bath::selectAction() { column.toggle(); }
#include <functional>
#include <string>
#include <vector>

#include "stage/base/Vec2.h"

namespace stage {
class Layer;
class Menu;
class MenuItem;
class MenuItemPicture;
}  // namespace stage

class OptionColumn {
 public:
  using Action = std::function<void()>;
  static constexpr float kFoldSeconds = 0.5f;
  static constexpr int kZOrder = 2;

  void begin(stage::Layer* layer, stage::Vec2 foldedIn, float scaleX, float scaleY, float yOffset = 0);

  // A button of the column, folding out to `foldedOut`. `item` receives the menu's item when not null.
  stage::Menu* addButton(const std::string& picture, Action action, stage::Vec2 foldedOut,
                         stage::MenuItemPicture** item = nullptr);
  // The same for an item the scene made itself (already scaled), such as its sound switch.
  stage::Menu* addButton(stage::MenuItem* item, stage::Vec2 foldedOut);
  // The option button itself: never moves, never disabled.
  stage::Menu* addOptionButton(const std::string& picture, Action action, stage::MenuItemPicture** item = nullptr);

  // Disables the column buttons without moving them (the folded-in state at set-up).
  void foldIn();
  // Folds out when folded in, in when folded out.
  void toggle();

  // 1 while folded out, 0 while folded in.
  int menuOpen() const { return menuOpen_; }
  stage::Vec2 foldedInPoint() const { return place(foldedIn_); }
  stage::Vec2 foldedOutPoint(std::size_t button) const { return place(buttons_.at(button).foldedOut); }
  std::size_t size() const { return buttons_.size(); }

 private:
  struct Button {
    stage::Menu* menu = nullptr;
    stage::Vec2 foldedOut;
  };
  stage::Vec2 place(stage::Vec2 designPoint) const;
  stage::MenuItemPicture* makeItem(const std::string& picture, Action action) const;
  stage::Menu* addMenu(stage::MenuItem* item);
  void setButtonsEnabled(bool enabled);

  stage::Layer* layer_ = nullptr;
  stage::Vec2 foldedIn_;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float yOffset_ = 0;
  std::vector<Button> buttons_;
  int menuOpen_ = 0;
};
