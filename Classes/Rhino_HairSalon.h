#pragma once
// The rhino's hair salon: the one salon design over the rhino's record.
#include "HairSalon.h"

class Rhino_HairSalon : public FramedScene<Rhino_HairSalon, HairSalon> {
 public:
  Rhino_HairSalon() : FramedScene(record()) {}
  static const HairSalonAnimal& record();
};
