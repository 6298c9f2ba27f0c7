#pragma once
// Giraffe_HairSalon: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Giraffe_HairSalon : public FramedScene<Giraffe_HairSalon, ActivityPlaceholder> {
 public:
  Giraffe_HairSalon();
};
