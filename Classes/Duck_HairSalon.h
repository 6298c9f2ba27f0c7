#pragma once
// The duck's hair salon: the one salon design over the duck's record.
#include "HairSalon.h"

class Duck_HairSalon : public FramedScene<Duck_HairSalon, HairSalon> {
 public:
  Duck_HairSalon() : FramedScene(record()) {}
  static const HairSalonAnimal& record();
};
