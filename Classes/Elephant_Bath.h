#pragma once
// The elephant's bath. It stands still until the soap or the shower first wakes it, closes its eyes while it is soaped,
// and has forty drops on its body. The bath itself is Bath; this class holds the animal's record.
#include "Bath.h"
#include "BathDryerAnimations.h"

class Elephant_Bath : public FramedScene<Elephant_Bath, Bath> {
 public:
  Elephant_Bath();
  static const BathAnimal& record();
  BATH_DRYER_ANIMATIONS_22
};
