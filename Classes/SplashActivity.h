#pragma once
// The first scene: the brand picture with a play button over it. A touch that ends on the play button
// starts the looping background music at volume 0.2 and opens the main menu; every touch end logs its
// point. No sound button, no analytics, no banner applied at set-up (its per-frame hook is
// ScaleMyViewTopAds); the back key goes to the Java side.
#include "SceneFrame.h"

class SplashActivity : public FramedScene<SplashActivity> {
 public:
  bool init() override;
  void ScaleMyViewTopAds();
  void touchesEnded(const stage::TouchSet& touches) override;

  stage::Sprite* brandSprite = nullptr;
  stage::Sprite* playSprite = nullptr;
};
