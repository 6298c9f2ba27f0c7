#pragma once
// The main menu: background, pulsing footpath, play and sound buttons, and one animal picture that
// fades out, turns into the next animal and fades in again, for as long as the menu is shown (counted
// in frames: 3 opacity steps per frame). Starts at full height whatever banner request is stored.
#include "SceneFrame.h"

class HelloWorld : public FramedScene<HelloWorld> {
 public:
  bool init() override;
  void playAction();
  void animal1Schedule();
  void changeTexture();
  void touchesEnded(const stage::TouchSet& touches) override;

  stage::Sprite* backgroundSprite = nullptr;
  stage::MenuItemPicture* soundItem = nullptr;
  stage::MenuItemPicture* playItem = nullptr;
  stage::Menu* soundMenu = nullptr;
  stage::Menu* playMenu = nullptr;
  stage::Sprite* animalSprite = nullptr;
  stage::Sprite* footpathSprite = nullptr;
  int fadeDirection = 0;  // 1 fading out, 0 fading in
  int pictureIndex = 0;   // AnimalId of the picture shown
};
