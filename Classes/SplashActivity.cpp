/*
 * Shows the brand picture and play button, and turns a touch that ends on the button into looping
 * music and a change to the main menu.
 */
#include "SplashActivity.h"

#include "demoClass.h"
#include "stage/audio/Audio.h"

bool SplashActivity::init() {
  if (!stage::Layer::init()) return false;
  enableInput();
  setBackKeyRoute(BackKeyRoute::JavaSide);
  // Has to precede addSprite, which places and scales by these values.
  readWindowSize();
  demoClass::OrvoPromotion_HideMoreButton();
  brandSprite = addSprite("splash_drovak_portarit.png", 384, 512);
  playSprite = addSprite("play_portrait.png", 398, 236);
  schedule(&SplashActivity::ScaleMyViewTopAds);
  return true;
}

void SplashActivity::ScaleMyViewTopAds() { ScaleMyView(); }

void SplashActivity::touchesEnded(const stage::TouchSet& touches) {
  storeTouchPoint(touches);
  // The box is in this layer's space, as is the point just stored.
  if (playSprite->boundingBox().containsPoint(touchPoint)) {
    auto& audio = stage::Audio::shared();
    audio.playBackgroundMusic("main_BG.mp3", true);
    audio.setBackgroundMusicVolume(0.2f);
    goHome();
    stage::log("method called");
  }
  stage::log("ccp(POSX*%2.0f,POSY*%2.0f)", static_cast<double>(touchPoint.x), static_cast<double>(touchPoint.y));
}
