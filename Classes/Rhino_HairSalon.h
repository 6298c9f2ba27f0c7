#pragma once
// Rhino_HairSalon: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Rhino_HairSalon : public FramedScene<Rhino_HairSalon, ActivityPlaceholder> {
 public:
  Rhino_HairSalon();
};
