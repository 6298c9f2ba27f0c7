#pragma once
// The hippo's hair salon: the one salon design over the hippo's record.
#include "HairSalon.h"

class Hippo_HairSalon : public FramedScene<Hippo_HairSalon, HairSalon> {
 public:
  Hippo_HairSalon() : FramedScene(record()) {}
  static const HairSalonAnimal& record();
};
