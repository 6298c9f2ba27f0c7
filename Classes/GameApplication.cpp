#include "GameApplication.h"

#include "Stage.h"
#include "StageTestLayer.h"

using namespace stage;

bool GameApplication::applicationDidFinishLaunching() {
  auto& d = Director::instance();
  d.view().setDesignResolutionSize(768, 1024, ResolutionPolicy::ExactFit);
  d.setDisplayStats(false);
  d.setAnimationInterval(1.0 / 60);
  Scene* first = StageTestLayer::scene();
  if (!first) return false;
  d.runWithScene(first);
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  Director::instance().stopAnimation();
  Director::instance().pause();
}

void GameApplication::applicationWillEnterForeground() {
  auto& d = Director::instance();
  d.stopAnimation();
  d.resume();
  d.startAnimation();
}
