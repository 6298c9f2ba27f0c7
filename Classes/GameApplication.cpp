/*
 * Connects the platform's launch, background and foreground events to the director and the audio,
 * and keeps the pointer to the current application object. Only the sound switch carries over
 * between the events; volumes are not saved, but set again from constants.
 */
#include "GameApplication.h"

#include "GameGlobals.h"
#include "Navigation.h"
#include "SceneFrame.h"
#include "demoClass.h"
#include "stage/audio/Audio.h"
#include "stage/core/Director.h"

namespace {
GameApplication* current = nullptr;
}

GameApplication::GameApplication() { current = this; }

GameApplication::~GameApplication() {
  // The test matters when a second object has replaced this one: destroying the older must not
  // clear the newer one's pointer.
  if (current == this) current = nullptr;
}

GameApplication* GameApplication::shared() { return current; }

bool GameApplication::applicationDidFinishLaunching() {
  auto& director = stage::Director::instance();
  director.setViewBound(true);
  // The design size is fixed before the first scene is made, so the splash is laid out in that
  // space.
  director.view().setDesignResolutionSize(SceneFrame::kDesignWidth, SceneFrame::kDesignHeight,
                                          stage::ResolutionPolicy::ExactFit);
  director.setDisplayStats(false);
  // The 1.0 keeps this a floating-point division; 1 / 60 would be 0.
  director.setAnimationInterval(1.0 / 60);
  director.runWithScene(route(Destination::Splash)());
  return true;
}

void GameApplication::applicationDidEnterBackground() {
  auto& director = stage::Director::instance();
  director.stopAnimation();
  director.pause();
  stage::Audio::shared().setBackgroundMusicVolume(0.0f);
  stage::Audio::shared().setEffectsVolume(0.0f);
}

void GameApplication::applicationWillEnterForeground() {
  auto& director = stage::Director::instance();
  // Stopping first means the restart below begins from a stopped loop even if no background event
  // came before.
  director.stopAnimation();
  director.resume();
  director.startAnimation();
  // With the sound off, both volumes stay at the 0 set on entering the background.
  if (check == SoundOn) {
    stage::Audio::shared().setBackgroundMusicVolume(0.5f);
    stage::Audio::shared().setEffectsVolume(1.0f);
  }
}

void GameApplication::ShowFullScreenAd() { demoClass::ShowFullScreenAd(); }
