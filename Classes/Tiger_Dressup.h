#pragma once
// Tiger_Dressup: the scene's frame, background, sound and home buttons and back key, until its activity lands.
#include "ActivityPlaceholder.h"

class Tiger_Dressup : public FramedScene<Tiger_Dressup, ActivityPlaceholder> {
 public:
  Tiger_Dressup();
};
