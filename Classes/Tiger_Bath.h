#pragma once
// The tiger's bath. It writes the touch point at every touch end, and its dryer is hidden as well as parked when it is
// put away. The bath itself is Bath; this class holds the animal's record.
#include "Bath.h"
#include "BathDryerAnimations.h"

class Tiger_Bath : public FramedScene<Tiger_Bath, Bath> {
 public:
  Tiger_Bath();
  static const BathAnimal& record();
  BATH_DRYER_ANIMATIONS_19
};
