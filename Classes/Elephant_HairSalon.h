#pragma once
// Elephant_HairSalon: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Elephant_HairSalon : public FramedScene<Elephant_HairSalon, ActivityPlaceholder> {
 public:
  Elephant_HairSalon();
};
