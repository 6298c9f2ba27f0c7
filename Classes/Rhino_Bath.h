#pragma once
// The rhino's bath. The bath itself is Bath; this class holds the animal's record.
#include "Bath.h"
#include "BathDryerAnimations.h"

class Rhino_Bath : public FramedScene<Rhino_Bath, Bath> {
 public:
  Rhino_Bath();
  static const BathAnimal& record();
  BATH_DRYER_ANIMATIONS_19
};
