#pragma once
// Hippo_HairSalon: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Hippo_HairSalon : public FramedScene<Hippo_HairSalon, ActivityPlaceholder> {
 public:
  Hippo_HairSalon();
};
