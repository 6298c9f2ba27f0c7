#pragma once
// The game's one application object. Launch: binds the GL view, fixes the 768 x 1024 exact-fit design
// space, turns the frame statistics off, sets 60 frames per second and runs the splash. Background:
// the loop stops, the engine pauses, both volumes go to 0. Foreground: the loop restarts and, with the
// sound switch on, music 0.5 and effects 1.0 come back.
//
//   auto* app = new GameApplication();   // becomes the engine's shared application
//   app->run();                          // the launch handler
#include "stage/core/Application.h"

class GameApplication : private stage::Application {
 public:
  GameApplication();
  ~GameApplication() override;
  // The one application, or null before it exists.
  static GameApplication* shared();

  using stage::Application::run;

  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;

  // Asks the Java side for a full-screen ad.
  void ShowFullScreenAd();
};
