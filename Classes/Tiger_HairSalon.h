#pragma once
// The tiger's hair salon: the one salon design over the tiger's record.
#include "HairSalon.h"

class Tiger_HairSalon : public FramedScene<Tiger_HairSalon, HairSalon> {
 public:
  Tiger_HairSalon() : FramedScene(record()) {}
  static const HairSalonAnimal& record();
};
