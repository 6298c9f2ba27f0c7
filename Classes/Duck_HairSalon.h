#pragma once
// Duck_HairSalon: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Duck_HairSalon : public FramedScene<Duck_HairSalon, ActivityPlaceholder> {
 public:
  Duck_HairSalon();
};
