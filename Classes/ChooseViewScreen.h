#pragma once
// The animal picker: background, pulsing footpath, home and sound buttons, and a row of the route
// table's animals on a sliding layer that slides in from the left and can be dragged sideways. A tap on an
// animal (not the lift that ends a drag: `temp1` tells) stores it in `animal_global` and opens the
// activity picker.
#include <vector>

#include "SceneFrame.h"

class MenuPanel;
class SlidingLayer;

class ChooseViewScreen : public FramedScene<ChooseViewScreen> {
 public:
  bool init() override;
  void createSlidingLayer();
  void AnimalSelection(stage::MenuItem* item);
  void homeAction();
  void touchesEnded(const stage::TouchSet& touches) override;

  stage::Sprite* backgroundSprite = nullptr;
  stage::Sprite* footpathSprite = nullptr;
  std::vector<stage::MenuItemSprite*> animalItems;  // in the route table's order: tiger first
  MenuPanel* rowMenu = nullptr;
  SlidingLayer* slidingLayer = nullptr;
  int tagCounter = 0;
  stage::MenuItemPicture* homeItem = nullptr;
  stage::MenuItemPicture* soundItem = nullptr;
  stage::Menu* homeMenu = nullptr;
  stage::Menu* soundMenu = nullptr;
};
