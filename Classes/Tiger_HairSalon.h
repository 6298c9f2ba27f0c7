#pragma once
// Tiger_HairSalon: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Tiger_HairSalon : public FramedScene<Tiger_HairSalon, ActivityPlaceholder> {
 public:
  Tiger_HairSalon();
};
