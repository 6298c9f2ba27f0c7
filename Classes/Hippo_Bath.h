#pragma once
// The hippo's bath. The bath itself is Bath; this class holds the animal's record.
#include "Bath.h"
#include "BathDryerAnimations.h"

class Hippo_Bath : public FramedScene<Hippo_Bath, Bath> {
 public:
  Hippo_Bath();
  static const BathAnimal& record();
  BATH_DRYER_ANIMATIONS_19
};
