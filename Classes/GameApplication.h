#pragma once
// The game's application object: sets the design resolution and frame interval at launch and runs
// the first scene; stops and resumes the loop around background and foreground.
//
// (For now it runs a small stand-in scene: a coloured layer with one button that logs
// "stage test tapped" and replaces its scene with a fresh copy.)
#include "core/Application.h"

class GameApplication : public stage::Application {
 public:
  bool applicationDidFinishLaunching() override;
  void applicationDidEnterBackground() override;
  void applicationWillEnterForeground() override;
};
