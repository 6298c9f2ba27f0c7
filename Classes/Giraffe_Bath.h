#pragma once
// The giraffe's bath. The bath itself is Bath; this class holds the animal's record.
#include "Bath.h"
#include "BathDryerAnimations.h"

class Giraffe_Bath : public FramedScene<Giraffe_Bath, Bath> {
 public:
  Giraffe_Bath();
  static const BathAnimal& record();
  BATH_DRYER_ANIMATIONS_19
};
