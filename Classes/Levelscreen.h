#pragma once
// The activity picker: the chosen animal's three activities, one per page (bath, hair salon,
// dress-up), with arrows between the pages. A finger that goes down on the page's activity button
// opens that activity for `animal_global` (fingers landing together open it once); one on an arrow
// turns the page at once.
#include "SceneFrame.h"

class Levelscreen : public FramedScene<Levelscreen> {
 public:
  bool init() override;
  void CharacterAction();
  void nextAction();
  void homeAction();
  void touchesBegan(const stage::TouchSet& touches) override;
  void touchesEnded(const stage::TouchSet& touches) override;

  stage::Sprite* backgroundSprite = nullptr;
  stage::Sprite* footpathSprite = nullptr;
  stage::Sprite* nextArrow = nullptr;
  stage::Sprite* previousArrow = nullptr;
  stage::Sprite* bathButton = nullptr;
  stage::Sprite* hairButton = nullptr;
  stage::Sprite* dressupButton = nullptr;
  int page = 0;  // 1 bath, 2 hair salon, 3 dress-up
  stage::MenuItemPicture* homeItem = nullptr;
  stage::MenuItemPicture* soundItem = nullptr;
  stage::Menu* homeMenu = nullptr;
  stage::Menu* soundMenu = nullptr;
};
