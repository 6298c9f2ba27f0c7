#pragma once
// The elephant's hair salon: the one salon design over the elephant's record.
#include "HairSalon.h"

class Elephant_HairSalon : public FramedScene<Elephant_HairSalon, HairSalon> {
 public:
  Elephant_HairSalon() : FramedScene(record()) {}
  static const HairSalonAnimal& record();
};
