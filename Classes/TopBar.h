#pragma once
// The top bar of the bath and the hair salon: the option button at the top right and the column it
// folds out (next, sound, level, home; see OptionColumn). Both scenes share its points, pictures and
// member names; each hands its own handlers. A button outside the column (the salon's previous) is the
// scene's own, added between the column and the option button so the drawing order stays.
//
//   topBar.addColumn(*this, {.home = [this] { homeAction(); }, .level = ..., .next = ...});
//   topBar.addOptionButton([this] { selectAction(); });
//   topBar.column.foldIn();   // end of set-up: the column buttons start disabled
//   void Bath::selectAction() { topBar.column.toggle(); }
#include "OptionColumn.h"
#include "stage/base/Vec2.h"

class SceneFrame;

class TopBar {
 public:
  // Design points: every column button folds into the option button's point.
  static constexpr stage::Vec2 kFoldedIn{710, 812};
  static constexpr stage::Vec2 kNextOut{710, 642};
  static constexpr stage::Vec2 kSoundOut{710, 492};
  static constexpr stage::Vec2 kLevelOut{710, 342};
  static constexpr stage::Vec2 kHomeOut{710, 192};

  struct Actions {
    OptionColumn::Action home;
    OptionColumn::Action level;
    OptionColumn::Action next;
  };

  // Home, level, sound (the scene's sound switch, showing its state) and next, drawn in this order;
  // `yOffset` raises the whole bar.
  void addColumn(SceneFrame& scene, const Actions& actions, float yOffset = 0);
  void addOptionButton(OptionColumn::Action option);

  OptionColumn column;  // holds menuOpen
  stage::MenuItemPicture* homeItem = nullptr;
  stage::MenuItemPicture* soundItem = nullptr;
  stage::MenuItemPicture* optionItem = nullptr;
  stage::MenuItemPicture* levelItem = nullptr;
  stage::MenuItemPicture* nextItem = nullptr;
  stage::Menu* homeMenu = nullptr;
  stage::Menu* soundMenu = nullptr;
  stage::Menu* optionMenu = nullptr;
  stage::Menu* levelMenu = nullptr;
  stage::Menu* nextMenu = nullptr;
};
