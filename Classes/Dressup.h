#pragma once
// The dress-up scene, written once for every animal over its `DressupAnimalData`: the animal in the
// middle (body animation every 4 s, tail swing), a column of category buttons down the left, one
// sliding item panel per category along the bottom, the option column top right and the done button
// that takes the photo and opens the paint scene.
//
// Each animal's class only hands over its record:
//
//   class Tiger_Dressup : public FramedScene<Tiger_Dressup, Dressup> {
//    public:
//     Tiger_Dressup() : FramedScene(record()) {}
//     static const DressupAnimalData& record();   // lives in Tiger_Dressup.cpp
//   };
//
// Items act only on a tap: a finger that moved at all (`temp1` 2) puts nothing on. Item 0 of a panel
// takes its category's accessory off; any other item puts it on with that item's picture, keeping the
// size of picture 1, and twinkles the category's stars for 3 s. After the done tap the scene is inert
// until the paint scene takes over: no other button, item or finger acts.
#include <vector>

#include "DressupData.h"
#include "OptionColumn.h"
#include "SceneFrame.h"

class MenuPanel;
class SlidingLayer;

class Dressup : public SceneFrame {
 public:
  explicit Dressup(const DressupAnimalData& animal) : animal_(animal) {}
  ~Dressup() override;

  bool init() override;

  // ---- option column and navigation ----
  void selectAction();
  void homeAction();
  void levelAction();
  void prevAction();
  void backKeyPressed() override;

  // ---- categories and items ----
  void createSlidingLayer();
  void Product_selectionAction(stage::MenuItem* sender);
  void dress_Action(stage::MenuItem* sender) { itemAction(DressupCategory::Dress, sender); }
  void earing_Action(stage::MenuItem* sender) { itemAction(DressupCategory::Earring, sender); }
  void shoes_Action(stage::MenuItem* sender) { itemAction(DressupCategory::Shoes, sender); }
  void nacklash_Action(stage::MenuItem* sender) { itemAction(DressupCategory::Necklace, sender); }
  void goggles_Action(stage::MenuItem* sender) { itemAction(DressupCategory::Goggles, sender); }
  void cap_Action(stage::MenuItem* sender) { itemAction(DressupCategory::Cap, sender); }
  void stopDressupStarAnimation();

  // ---- the animal ----
  void TigerAnimation();
  void faceTailRotation();

  // ---- the photo ----
  void doneAction(stage::MenuItem* sender);
  void hideMenu();
  void showMenu();

  void touchesBegan(const stage::TouchSet& touches) override;
  void touchesMoved(const stage::TouchSet& touches) override;
  void touchesEnded(const stage::TouchSet& touches) override;

  // One category as this scene has it.
  struct Category {
    const DressupCategoryData* data = nullptr;
    stage::MenuItemPicture* button = nullptr;
    stage::Menu* buttonMenu = nullptr;
    stage::Sprite* accessory = nullptr;
    SlidingLayer* panel = nullptr;
    MenuPanel* itemMenu = nullptr;
    std::vector<stage::MenuItem*> items;
    std::size_t firstStar = 0;  // its stars in `itemStars`
  };

  const DressupAnimalData& animal() const { return animal_; }
  const std::vector<Category>& categories() const { return categories_; }
  // The category of this scene, or null when the animal has none of that kind.
  const Category* category(DressupCategory kind) const;
  bool menuOpen() const { return column_.menuOpen() != 0; }
  bool isInert() const { return inert_; }

  stage::Sprite* background = nullptr;
  stage::Sprite* tail = nullptr;
  stage::Sprite* body = nullptr;
  stage::Sprite* bottomBar = nullptr;
  stage::Menu* homeMenu = nullptr;
  stage::Menu* levelMenu = nullptr;
  stage::Menu* soundMenu = nullptr;
  stage::Menu* previousMenu = nullptr;
  stage::Menu* optionMenu = nullptr;
  stage::Menu* doneMenu = nullptr;
  stage::Sprite* photoFrame = nullptr;
  std::vector<stage::Sprite*> itemStars;
  int currentCategory = 0;  // 1-based among this animal's categories

 private:
  void itemAction(DressupCategory kind, stage::MenuItem* sender);
  void addCategoryButtons();
  void addAccessories();
  void addOptionColumn();
  void addItemStars();
  void showPanel(const Category& category);
  void parkPanels();
  // Every interface menu: the category buttons, the column, done.
  std::vector<stage::Menu*> interfaceMenus() const;
  void makeInert();

  const DressupAnimalData& animal_;
  std::vector<Category> categories_;
  OptionColumn column_;
  bool inert_ = false;
};
