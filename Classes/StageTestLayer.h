#pragma once
// A stand-in first scene: a coloured layer with one button in the middle of the window. Tapping
// the button logs "stage test tapped" and replaces the scene with a fresh copy.
#include "scene/LayerColor.h"

namespace stage {
class Scene;
}

class StageTestLayer : public stage::LayerColor {
 public:
  static stage::Scene* scene();
  static StageTestLayer* create();
  bool init() override;
};
