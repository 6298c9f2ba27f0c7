#pragma once
// A sprite with two conveniences: make-place-and-add in one call, and a uniform scale setter.
//
//   OrvoImage* home = OrvoImage::imageAdd(layer, "Home_More.png", 680, 750);   // added at z 0
//   home->applyScale(1.0f);
#include <string>

#include "stage/scene/Sprite.h"

class OrvoImage : public stage::Sprite {
 public:
  // A sprite of `file` (through the texture cache) at (x, y), added to `parent` at z 0. Never null.
  static OrvoImage* imageAdd(stage::Node* parent, const std::string& file, float x, float y);
  void applyScale(float scale) { setScale(scale); }
};
