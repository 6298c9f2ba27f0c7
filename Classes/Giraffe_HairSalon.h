#pragma once
// The giraffe's hair salon: the one salon design over the giraffe's record.
#include "HairSalon.h"

class Giraffe_HairSalon : public FramedScene<Giraffe_HairSalon, HairSalon> {
 public:
  Giraffe_HairSalon() : FramedScene(record()) {}
  static const HairSalonAnimal& record();
};
