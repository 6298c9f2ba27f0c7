#pragma once
// The duck's bath. The duck has no tail and sends no analytics hit; its shampoo bottle snaps onto its head, and its
// dryer leaves the drops on its body for the towel. The bath itself is Bath; this class holds the animal's record.
#include "Bath.h"
#include "BathDryerAnimations.h"

class Duck_Bath : public FramedScene<Duck_Bath, Bath> {
 public:
  Duck_Bath();
  static const BathAnimal& record();
  BATH_DRYER_ANIMATIONS_12
};
